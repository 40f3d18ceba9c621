// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/control_factory.h"

#include <QLineEdit>

#include "i18n/program_language.h"
#include "ui/utf8_text.h"
#include "ui/widgets/glyph_button.h"
#include "ui/widgets/info_field.h"
#include "ui/widgets/opaque_label.h"
#include "ui/widgets/sharp_picture.h"
#include "ui/widgets/sunken_bevel.h"
#include "ui/widgets/tab_stop_radio_button.h"
#include "ui/widgets/window_font.h"

namespace tubepi {

namespace {

// Without a default label the compiler can warn when a new picture has no case. None gives an
// empty path.
QString ResourcePath(Picture picture) {
    switch (picture) {
        case Picture::Calculator:
            return QStringLiteral(":/calculator.xpm");
        case Picture::Eraser:
            return QStringLiteral(":/eraser.xpm");
        case Picture::Door:
            return QStringLiteral(":/door.xpm");
        case Picture::Schematic:
            return QStringLiteral(":/schematic.xpm");
        case Picture::None:
            return {};
    }
    return {};
}

// Chooses the widget class only; what all kinds share is set by CreateControl. The text reaches
// labels, buttons and radio buttons, while fields start empty whatever the control's text is.
QWidget* CreateWidget(const Control& control, QWidget* parent) {
    const QString text = FromUtf8(control.text);
    switch (control.kind) {
        case ControlKind::Label:
            return new OpaqueLabel(text, parent);
        case ControlKind::EditField:
            return new QLineEdit(parent);
        case ControlKind::ReadOnlyField:
            return new InfoField(parent);
        case ControlKind::Button:
            return new GlyphButton(text, ResourcePath(control.picture), parent);
        case ControlKind::RadioButton:
            return new TabStopRadioButton(text, parent);
        case ControlKind::PictureBox: {
            auto* picture = new QLabel(parent);
            // Keeps the picture at the top left corner of its box if the two differ in size.
            picture->setAlignment(Qt::AlignLeft | Qt::AlignTop);
            picture->setPixmap(SharpPicture(ResourcePath(control.picture)));
            return picture;
        }
        case ControlKind::Frame:
            return new SunkenBevel(parent);
    }
    return nullptr;
}

}  // namespace

// Creates the widget under the parent, then applies the properties common to all kinds. The font
// has to be set before the geometry, because a label is measured with it.
QWidget* CreateControl(const Control& control, QWidget* parent) {
    QWidget* widget = CreateWidget(control, parent);
    widget->setObjectName(FromUtf8(control.name));
    widget->setFont(WindowFont(control.font.pixelSize, control.font.bold, control.font.italic));
    if (control.colour) {
        // palette() gives a copy, so the change counts only once it is set back. Just the
        // foreground role is altered; a control without a colour keeps its palette untouched.
        QPalette colours = widget->palette();
        colours.setColor(widget->foregroundRole(),
                         QColor(control.colour->red, control.colour->green, control.colour->blue));
        widget->setPalette(colours);
    }
    widget->setToolTip(FromUtf8(control.hint));
    widget->setAccessibleName(FromUtf8(AccessibleName(control, i18n::ProgramLanguage())));
    const QRect box(control.box.left, control.box.top, control.box.width, control.box.height);
    // A label takes only its position from the box: its size follows its text and font, so the
    // width and height given are ignored and a longer text is not cut off at them.
    if (control.kind == ControlKind::Label) {
        widget->move(box.topLeft());
        widget->adjustSize();
    } else {
        widget->setGeometry(box);
    }
    return widget;
}

}  // namespace tubepi
