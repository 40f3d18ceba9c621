#include "ui/main_window.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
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

TForm1::TForm1(QWidget* parent) : QWidget(parent) {
    InitPictures();
    const std::string_view caption = WindowCaption(i18n::ProgramLanguage());
    setWindowTitle(FromUtf8(caption));
    // The name a task bar shows for the window.
    setWindowIconText(ApplicationTitle());
    setWindowIcon(SharpIcon(QStringLiteral(":/icon.xpm")));
    QPalette colours = palette();
    colours.setColor(QPalette::Window, colours.color(QPalette::Button));
    setPalette(colours);
    setAutoFillBackground(true);
    setFont(WindowFont(11, true, false));

    BuildControls();
    // The client area is the bounding box of the controls, and stays so.
    const QRect bounds = childrenRect();
    setFixedSize(bounds.right() + 1, bounds.bottom() + 1);
    setGeometry(QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, size(),
                                    QGuiApplication::primaryScreen()->geometry()));

    BindHandlers();
    BindSheetWays();
    findChild<QRadioButton*>(QStringLiteral("RadioButton1"))->setChecked(true);
    findChild<QWidget*>(QString::fromStdString(TabOrder().front()))->setFocus();
}

void TForm1::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    constexpr Qt::WindowStates kResized = Qt::WindowMaximized | Qt::WindowFullScreen;
    if (event->type() == QEvent::WindowStateChange && (windowState() & kResized)) {
        setWindowState(windowState() & ~kResized);
    }
}

void TForm1::closeEvent(QCloseEvent* event) {
    QWidget::closeEvent(event);
    if (event->isAccepted() && sheet_) sheet_->close();
}

void TForm1::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    // Without a window manager, or with one that ignores the fixed size, a resize request
    // reaches the window itself.
    if (event->size() != minimumSize()) resize(minimumSize());
}

void TForm1::BuildControls() {
    for (const bool beneath : {true, false}) {
        for (const Control& control : Controls(i18n::ProgramLanguage())) {
            if (IsDrawnBeneath(control.kind) == beneath) CreateControl(control, this);
        }
    }
    const std::vector<std::string>& order = TabOrder();
    for (std::size_t i = 1; i < order.size(); ++i) {
        setTabOrder(findChild<QWidget*>(QString::fromStdString(order[i - 1])),
                    findChild<QWidget*>(QString::fromStdString(order[i])));
    }
}

void TForm1::BindHandlers() {
    const auto onClick = [this](const char* button, void (TForm1::*handler)()) {
        connect(findChild<QPushButton*>(QString::fromLatin1(button)), &QPushButton::clicked, this,
                handler);
    };
    onClick("BitBtn1", &TForm1::BitBnt1Click);
    onClick("BitBtn2", &TForm1::BitBnt2Click);
    onClick("BitBtn3", &TForm1::BitBnt3Click);
    onClick("BitBtn4", &TForm1::BitBnt4Click);
    onClick("BitBtn5", &TForm1::BitBnt5Click);

    const auto onKeyPress = [this](const char* field, void (TForm1::*handler)(char32_t&)) {
        new KeyPressFilter(view_.Field(field),
                           [this, handler](char32_t& key) { (this->*handler)(key); });
    };
    onKeyPress("Edit1", &TForm1::Edit1KeyPress);
    onKeyPress("Edit2", &TForm1::Edit2KeyPress);
    onKeyPress("Edit26", &TForm1::Edit26KeyPress);
    onKeyPress("Edit27", &TForm1::Edit27KeyPress);
    onKeyPress("Edit28", &TForm1::Edit28KeyPress);
    onKeyPress("Edit36", &TForm1::Edit36KeyPress);

    connect(new ExitEventFilter(view_.Field("Edit2")), &ExitEventFilter::exited, this,
            &TForm1::Edit2OnExit);
}

void TForm1::BindSheetWays() {
    connect(new QShortcut(Qt::Key_F2, this), &QShortcut::activated, this, &TForm1::OpenSheet);
    auto* schematic = findChild<QLabel*>(QStringLiteral("Image1"));
    schematic->setCursor(Qt::PointingHandCursor);
    connect(new ClickFilter(schematic), &ClickFilter::clicked, this, &TForm1::OpenSheet);
    for (const BandResultFields& band : BandResults()) {
        for (const std::string_view field : {band.c1, band.c2, band.l}) {
            const QString name = QString::fromLatin1(field.data(), std::ssize(field));
            QLineEdit* edit = view_.Field(field);
            edit->setContextMenuPolicy(Qt::CustomContextMenu);
            connect(edit, &QWidget::customContextMenuRequested, this,
                    [this, name, isL = field == band.l](const QPoint& at) { ShowBandFieldMenu(name, isL, at); });
        }
    }
}

// The field's standard menu, with the ways into the sheet and the coil section first.
void TForm1::ShowBandFieldMenu(const QString& field, bool withLIntoCoil, const QPoint& at) {
    QLineEdit* edit = view_.Field(field.toStdString());
    const std::unique_ptr<QMenu> menu(edit->createStandardContextMenu());
    const auto text = [](i18n::Text id) {
        const std::string_view translated = i18n::Translate(id, i18n::ProgramLanguage());
        return FromUtf8(translated);
    };
    QAction* first = menu->actions().value(0);
    QAction* openSheet = new QAction(text(i18n::Text::OpenSheet), menu.get());
    connect(openSheet, &QAction::triggered, this, &TForm1::OpenSheet);
    menu->insertAction(first, openSheet);
    if (withLIntoCoil) {
        QAction* intoCoil = new QAction(text(i18n::Text::LIntoCoil), menu.get());
        connect(intoCoil, &QAction::triggered, this, [this, field] {
            view_.Field(LIntoCoil(view_, field.toStdString()))->setFocus(Qt::OtherFocusReason);
        });
        menu->insertAction(first, intoCoil);
    }
    menu->insertSeparator(first);
    menu->exec(edit->mapToGlobal(at));
}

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

void TForm1::BitBnt1Click() { tubepi::BitBnt1Click(view_); }
void TForm1::BitBnt2Click() { tubepi::BitBnt2Click(view_); }
void TForm1::BitBnt3Click() { tubepi::BitBnt3Click(view_); }
void TForm1::BitBnt4Click() { tubepi::BitBnt4Click(view_); }
void TForm1::BitBnt5Click() { tubepi::BitBnt5Click(view_); }
void TForm1::Edit2OnExit() { tubepi::Edit2OnExit(view_); }

void TForm1::Edit1KeyPress(char32_t& key) {
    key = EditKeyPress(key, view_.TextWithoutSelection("Edit1"));
}
void TForm1::Edit2KeyPress(char32_t& key) {
    key = EditKeyPress(key, view_.TextWithoutSelection("Edit2"));
}
void TForm1::Edit26KeyPress(char32_t& key) {
    key = EditKeyPress(key, view_.TextWithoutSelection("Edit26"));
}
void TForm1::Edit27KeyPress(char32_t& key) {
    key = EditKeyPress(key, view_.TextWithoutSelection("Edit27"));
}
void TForm1::Edit28KeyPress(char32_t& key) {
    key = EditKeyPress(key, view_.TextWithoutSelection("Edit28"));
}
void TForm1::Edit36KeyPress(char32_t& key) {
    key = EditKeyPress(key, view_.TextWithoutSelection("Edit36"));
}

}  // namespace tubepi
