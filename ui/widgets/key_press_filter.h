// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>

#include <QObject>

class QKeyEvent;
class QLineEdit;

namespace tubepi {

// The character a key event types, as the old platform delivered it to key-press handlers:
// Ctrl+letter gives its control character (Ctrl+V is 22), Backspace 8, Enter 13, Escape 27;
// Tab, Delete, the arrows and other keys that type nothing give 0. Any other key that brings
// text, Alt or Meta held or not, gives the text's first character.
char32_t TypedCharacter(const QKeyEvent& event);

// Shows every character typed into a line edit to a handler, which may replace it or set it
// to 0 to type nothing; the field then inserts what the handler left (8 erases as Backspace
// does). Keys that type no character keep their usual meaning, so does pasting with the
// context menu or Shift+Insert; a drop is refused.
class KeyPressFilter : public QObject {
    Q_OBJECT

public:
    using Handler = std::function<void(char32_t& key)>;

    KeyPressFilter(QLineEdit* field, Handler handler);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QLineEdit* field_;
    Handler handler_;
};

}  // namespace tubepi
