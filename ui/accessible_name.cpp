/*
 * Derives names from the layout data alone, without touching a widget: the labels listed in a
 * field's namedBy are looked up by name in WindowLayout() and their texts joined, while the other
 * kinds use their own entry.
 */
#include "ui/accessible_name.h"

#include <algorithm>

namespace tubepi {

namespace {

QString LabelText(const QString& label) {
    const std::vector<ControlLayout>& layout = WindowLayout();
    const auto found = std::ranges::find(layout, label, &ControlLayout::name);
    return found == layout.end() ? QString() : found->text;
}

QString NameFromLabels(const QStringList& labels) {
    QStringList texts;
    for (const QString& label : labels) texts << LabelText(label);
    // simplified() also trims the ends, so "Q  =  " becomes "Q =" and the sign is last. A label
    // not found adds only a blank, which vanishes here.
    QString name = texts.join(u' ').simplified();
    // "Q  =  " points at its field; the sign is no part of the name.
    if (name.endsWith(u'=')) name = name.chopped(1).trimmed();
    return name;
}

}  // namespace

QString AccessibleName(const ControlLayout& control) {
    switch (control.kind) {
        case ControlKind::EditField:
        case ControlKind::ReadOnlyField:
            return NameFromLabels(control.namedBy);
        case ControlKind::Button:
        case ControlKind::RadioButton:
            return control.text.simplified();
        case ControlKind::PictureBox:
            return control.hint.simplified();
        case ControlKind::Label:
        case ControlKind::Frame:
            return {};
    }
    return {};
}

}  // namespace tubepi
