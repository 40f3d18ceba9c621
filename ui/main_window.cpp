// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/main_window.h"

#include <QAbstractButton>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMenu>
#include <QRadioButton>
#include <QResizeEvent>
#include <QScreen>
#include <QShortcut>
#include <QStyle>

#include "i18n/program_language.h"
#include "i18n/texts.h"
#include "ui/control_factory.h"
#include "ui/sheet_window.h"
#include "ui/utf8_text.h"
#include "ui/widgets/application_title.h"
#include "ui/widgets/click_filter.h"
#include "ui/widgets/exit_event_filter.h"
#include "ui/widgets/key_press_filter.h"
#include "ui/widgets/sharp_picture.h"
#include "ui/widgets/window_font.h"
#include "window/control_table.h"

// The pictures are compiled into this static library; naming their resource keeps the linker
// from dropping it. The macro must stand outside any namespace.
static void InitPictures() { Q_INIT_RESOURCE(tubepi); }

namespace tubepi {

// Builds the window in a set order: controls first, because the fixed size is measured from them,
// then the event bindings, then the first checked button and focus, both looked up by object name
// among the controls just made. From then on user events arrive through Bind's connections and
// pass through Do, which works on the fields through view_.
TForm1::TForm1(QWidget* parent) : QWidget(parent) {
    InitPictures();
    const std::string_view caption = WindowCaption(i18n::ProgramLanguage());
    setWindowTitle(FromUtf8(caption));
    // The name a task bar shows for the window.
    setWindowIconText(ApplicationTitle());
    setWindowIcon(SharpIcon(QStringLiteral(":/icon.xpm")));
    QPalette colours = palette();
    // The background is filled from the Window role, so giving that role the Button colour paints
    // the whole client area with it.
    colours.setColor(QPalette::Window, colours.color(QPalette::Button));
    setPalette(colours);
    setAutoFillBackground(true);
    setFont(WindowFont(11, true, false));

    BuildControls();
    // The client area is the bounding box of the controls, and stays so.
    const QRect bounds = childrenRect();
    // QRect::right() is the last pixel inside, so controls ending at pixel 299 give a width of
    // 300. Measuring from 0 rather than from bounds.left() keeps the gap before the first control.
    setFixedSize(bounds.right() + 1, bounds.bottom() + 1);
    setGeometry(QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, size(),
                                    QGuiApplication::primaryScreen()->geometry()));

    BindEvents();
    // setChecked does not emit clicked, so this selects the button without running an action bound
    // to it.
    findChild<QRadioButton*>(QString::fromLatin1(kCheckedAtStart.data(), std::ssize(kCheckedAtStart)))
        ->setChecked(true);
    // The tab order must hold at least one name, as front() is undefined on an empty list.
    findChild<QWidget*>(QString::fromStdString(TabOrder().front()))->setFocus();
}

// Undoes maximising and full screen but leaves the other state bits, so a window both minimised
// and maximised stays minimised. The change made here raises the event again; by then neither bit
// is set and it stops.
void TForm1::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    constexpr Qt::WindowStates kResized = Qt::WindowMaximized | Qt::WindowFullScreen;
    if (event->type() == QEvent::WindowStateChange && (windowState() & kResized)) {
        setWindowState(windowState() & ~kResized);
    }
}

void TForm1::closeEvent(QCloseEvent* event) {
    QWidget::closeEvent(event);
    // The sheet is a window of its own, so it is closed explicitly, and its closeEvent gets to
    // run. If this window refuses to close, the sheet stays open.
    if (event->isAccepted() && sheet_) sheet_->close();
}

// setFixedSize made the minimum size equal to the fixed size, so minimumSize() is the size to
// return to. The event from that correcting resize matches it and ends the exchange.
void TForm1::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    // Without a window manager, or with one that ignores the fixed size, a resize request
    // reaches the window itself.
    if (event->size() != minimumSize()) resize(minimumSize());
}

void TForm1::BuildControls() {
    // Siblings created later are stacked above earlier ones, so the kinds drawn beneath are
    // created in a first pass, whatever their position in the table.
    for (const bool beneath : {true, false}) {
        for (const Control& control : Controls(i18n::ProgramLanguage())) {
            if (IsDrawnBeneath(control.kind) == beneath) CreateControl(control, this);
        }
    }
    const std::vector<std::string>& order = TabOrder();
    // Chains neighbours from the front: for A, B, C it links A to B, then B to C. The links must
    // be made in this order, each continuing from the last.
    for (std::size_t i = 1; i < order.size(); ++i) {
        setTabOrder(findChild<QWidget*>(QString::fromStdString(order[i - 1])),
                    findChild<QWidget*>(QString::fromStdString(order[i])));
    }
}

void TForm1::BindEvents() {
    for (const FormEvent& event : FormEvents()) Bind(event);
    connect(new QShortcut(Qt::Key_F2, this), &QShortcut::activated, this, &TForm1::OpenSheet);
    for (const Control& control : Controls()) {
        if (ContextMenuOf(control.name).empty()) continue;
        QLineEdit* field = view_.Field(control.name);
        // Only under this policy does the field emit customContextMenuRequested instead of showing
        // its own menu.
        field->setContextMenuPolicy(Qt::CustomContextMenu);
        connect(field, &QWidget::customContextMenuRequested, this,
                [this, name = QString::fromStdString(control.name)](const QPoint& at) { ShowContextMenu(name, at); });
    }
}

void TForm1::Bind(const FormEvent& event) {
    const QString name = QString::fromLatin1(event.control.data(), std::ssize(event.control));
    auto* control = findChild<QWidget*>(name);
    // Copies the action and the name, so the handler does not depend on the event reference after
    // Bind returns.
    const auto doIt = [this, action = event.action, name] { Do(action, name); };
    switch (event.trigger) {
        case FormTrigger::Click:
            if (auto* button = qobject_cast<QAbstractButton*>(control)) {
                connect(button, &QAbstractButton::clicked, this, doIt);
            } else {
                // A picture has no click of its own; the cursor shows that it takes one.
                control->setCursor(Qt::PointingHandCursor);
                connect(new ClickFilter(control), &ClickFilter::clicked, this, doIt);
            }
            break;
        case FormTrigger::KeyPress:
            // The filter passes the key by reference, and EditKeyPress's result replaces it. The
            // selected text is left out because the typed key would overwrite it.
            new KeyPressFilter(view_.Field(event.control), [this, field = event.control](char32_t& key) {
                key = EditKeyPress(key, view_.TextWithoutSelection(field));
            });
            break;
        case FormTrigger::FocusLeft:
            connect(new ExitEventFilter(control), &ExitEventFilter::exited, this, doIt);
            break;
    }
}

// Opening the sheet needs the window itself, so it is handled here; the other actions go to
// Perform, which sees only the view. Perform returns the name of the field to focus, or an empty
// one to leave the focus alone.
void TForm1::Do(FormAction action, const QString& control) {
    if (action == FormAction::OpenSheet) {
        OpenSheet();
        return;
    }
    const std::string_view focus = Perform(action, view_, control.toStdString());
    if (!focus.empty()) view_.Field(focus)->setFocus(Qt::OtherFocusReason);
}

// The field's standard menu, with the window's own items first.
void TForm1::ShowContextMenu(const QString& field, const QPoint& at) {
    QLineEdit* edit = view_.Field(field.toStdString());
    // createStandardContextMenu hands ownership to the caller; the pointer deletes the menu, and
    // the actions parented to it, on return.
    const std::unique_ptr<QMenu> menu(edit->createStandardContextMenu());
    // value(0) gives null for an empty menu, and inserting before null appends.
    QAction* first = menu->actions().value(0);
    for (const MenuItem& item : ContextMenuOf(field.toStdString())) {
        const std::string_view text = i18n::Translate(item.text, i18n::ProgramLanguage());
        QAction* action = new QAction(FromUtf8(text), menu.get());
        connect(action, &QAction::triggered, this, [this, field, what = item.action] { Do(what, field); });
        // Each item goes before the same action, so the table's order is kept: A, then B, then the
        // standard items.
        menu->insertAction(first, action);
    }
    menu->insertSeparator(first);
    // exec blocks until the menu is dismissed, so the menu outlives its use. The position arrives
    // in the field's coordinates and must be mapped to the screen.
    menu->exec(edit->mapToGlobal(at));
}

// The sheet deletes itself on closing, which sets the QPointer to null; a closed sheet is
// therefore made anew, while an open one is given the current inputs.
void TForm1::OpenSheet() {
    if (!sheet_) {
        sheet_ = new SheetForm(MainInputsOf(view_), this);
    } else {
        sheet_->Reopen(MainInputsOf(view_));
    }
    sheet_->show();
    sheet_->raise();
    sheet_->activateWindow();
}

}  // namespace tubepi
