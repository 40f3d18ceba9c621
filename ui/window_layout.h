#pragma once

#include <vector>

#include <QColor>
#include <QRect>
#include <QString>
#include <QStringList>

namespace tubepi {

enum class ControlKind { Label, EditField, ReadOnlyField, Button, RadioButton, PictureBox, Frame };

struct FontStyle {
    int pixelSize = 11;  // character height
    bool bold = true;
    bool italic = false;
};

// One control of the main window. Positions are client-area pixels; a label's width and
// height follow from its text.
struct ControlLayout {
    QString name;
    ControlKind kind;
    QRect box;
    QString text;
    FontStyle font;
    QColor colour;  // invalid: the system colour for the control's text
    QString hint;
    QString picture;  // resource path
    // Fields: the labels beside the field, in reading order, whose texts name it for screen
    // readers.
    QStringList namedBy;
};

QString WindowCaption();

// Every control of the main window, in creation order.
const std::vector<ControlLayout>& WindowLayout();

// The names of the focusable controls in tab order.
const QStringList& TabOrder();

}  // namespace tubepi
