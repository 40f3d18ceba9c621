// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/widgets/key_press_filter.h"

#include <QKeyEvent>
#include <QLineEdit>

namespace tubepi {

namespace {

constexpr char32_t kNoCharacter = 0;
constexpr char32_t kBackspace = 8;

}  // namespace

char32_t TypedCharacter(const QKeyEvent& event) {
    const int key = event.key();
    if (key == Qt::Key_Tab || key == Qt::Key_Backtab || key == Qt::Key_Delete) return kNoCharacter;
    // A line edit inserts a key's text whatever modifiers come with it (Alt+5 types "5"), except
    // with Ctrl or Ctrl+Shift alone; there the old platform typed Ctrl+letter's control character.
    const Qt::KeyboardModifiers modifiers =
        event.modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier |
                             Qt::MetaModifier);
    if (modifiers == Qt::ControlModifier || modifiers == (Qt::ControlModifier | Qt::ShiftModifier)) {
        if (key >= Qt::Key_A && key <= Qt::Key_Z) return static_cast<char32_t>(key - Qt::Key_A + 1);
        return kNoCharacter;
    }
    const QList<uint> characters = event.text().toUcs4();
    return characters.isEmpty() ? kNoCharacter : characters.front();
}

KeyPressFilter::KeyPressFilter(QLineEdit* field, Handler handler)
    : QObject(field), field_(field), handler_(std::move(handler)) {
    // Text from an input method or a drop would bypass the key events.
    field->setAttribute(Qt::WA_InputMethodEnabled, false);
    field->setAcceptDrops(false);
    field->installEventFilter(this);
}

bool KeyPressFilter::eventFilter(QObject* watched, QEvent* event) {
    if (watched != field_ || event->type() != QEvent::KeyPress) return false;
    char32_t key = TypedCharacter(*static_cast<QKeyEvent*>(event));
    if (key == kNoCharacter) return false;
    handler_(key);
    if (key == kBackspace) {
        field_->backspace();
    } else if (key != kNoCharacter) {
        field_->insert(QString::fromUcs4(&key, 1));
    }
    return true;
}

}  // namespace tubepi
