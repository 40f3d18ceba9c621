#include "ui/main_window.h"

#include <QGuiApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QResizeEvent>
#include <QScreen>
#include <QStyle>

#include "ui/control_factory.h"
#include "ui/widgets/application_title.h"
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
    setWindowTitle(QString::fromUtf8(WindowCaption().data(), std::ssize(WindowCaption())));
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

void TForm1::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    // Without a window manager, or with one that ignores the fixed size, a resize request
    // reaches the window itself.
    if (event->size() != minimumSize()) resize(minimumSize());
}

void TForm1::BuildControls() {
    for (const bool beneath : {true, false}) {
        for (const Control& control : Controls()) {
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
