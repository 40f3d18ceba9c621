#include "ui/control_factory.h"

#include <QLineEdit>

#include "ui/accessible_name.h"
#include "ui/widgets/glyph_button.h"
#include "ui/widgets/info_field.h"
#include "ui/widgets/opaque_label.h"
#include "ui/widgets/sharp_picture.h"
#include "ui/widgets/sunken_bevel.h"
#include "ui/widgets/tab_stop_radio_button.h"
#include "ui/widgets/window_font.h"

namespace tubepi {

namespace {

QWidget* CreateWidget(const ControlLayout& layout, QWidget* parent) {
    switch (layout.kind) {
        case ControlKind::Label:
            return new OpaqueLabel(layout.text, parent);
        case ControlKind::EditField:
            return new QLineEdit(parent);
        case ControlKind::ReadOnlyField:
            return new InfoField(parent);
        case ControlKind::Button:
            return new GlyphButton(layout.text, layout.picture, parent);
        case ControlKind::RadioButton:
            return new TabStopRadioButton(layout.text, parent);
        case ControlKind::PictureBox: {
            auto* picture = new QLabel(parent);
            picture->setAlignment(Qt::AlignLeft | Qt::AlignTop);
            picture->setPixmap(SharpPicture(layout.picture));
            return picture;
        }
        case ControlKind::Frame:
            return new SunkenBevel(parent);
    }
    return nullptr;
}

}  // namespace

QWidget* CreateControl(const ControlLayout& layout, QWidget* parent) {
    QWidget* control = CreateWidget(layout, parent);
    control->setObjectName(layout.name);
    control->setFont(WindowFont(layout.font.pixelSize, layout.font.bold, layout.font.italic));
    if (layout.colour.isValid()) {
        QPalette colours = control->palette();
        colours.setColor(control->foregroundRole(), layout.colour);
        control->setPalette(colours);
    }
    control->setToolTip(layout.hint);
    control->setAccessibleName(AccessibleName(layout));
    if (layout.kind == ControlKind::Label) {
        control->move(layout.box.topLeft());
        control->adjustSize();
    } else {
        control->setGeometry(layout.box);
    }
    return control;
}

bool IsDrawnBeneath(ControlKind kind) {
    return kind == ControlKind::Label || kind == ControlKind::PictureBox || kind == ControlKind::Frame;
}

}  // namespace tubepi
