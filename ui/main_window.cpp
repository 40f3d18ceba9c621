#include "ui/main_window.h"

#include <QGuiApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QStyle>

#include "core/coil_turns.h"
#include "core/numeric_fields.h"
#include "ui/control_factory.h"
#include "ui/widgets/error_box.h"
#include "ui/widgets/exit_event_filter.h"
#include "ui/widgets/key_press_filter.h"
#include "ui/widgets/notice_box.h"
#include "ui/widgets/sharp_picture.h"
#include "ui/widgets/window_font.h"

// The pictures are compiled into this static library; naming their resource keeps the linker
// from dropping it. The macro must stand outside any namespace.
static void InitPictures() { Q_INIT_RESOURCE(tubepi); }

namespace tubepi {

TForm1::TForm1(QWidget* parent) : QWidget(parent) {
    InitPictures();
    setWindowTitle(WindowCaption());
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
    findChild<QWidget*>(TabOrder().front())->setFocus();
}

void TForm1::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    constexpr Qt::WindowStates kResized = Qt::WindowMaximized | Qt::WindowFullScreen;
    if (event->type() == QEvent::WindowStateChange && (windowState() & kResized)) {
        setWindowState(windowState() & ~kResized);
    }
}

void TForm1::BuildControls() {
    for (const bool beneath : {true, false}) {
        for (const ControlLayout& layout : WindowLayout()) {
            if (IsDrawnBeneath(layout.kind) == beneath) CreateControl(layout, this);
        }
    }
    const QStringList& order = TabOrder();
    for (qsizetype i = 1; i < order.size(); ++i) {
        setTabOrder(findChild<QWidget*>(order[i - 1]), findChild<QWidget*>(order[i]));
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
        new KeyPressFilter(Field(QString::fromLatin1(field)),
                           [this, handler](char32_t& key) { (this->*handler)(key); });
    };
    onKeyPress("Edit1", &TForm1::Edit1KeyPress);
    onKeyPress("Edit2", &TForm1::Edit2KeyPress);
    onKeyPress("Edit26", &TForm1::Edit26KeyPress);
    onKeyPress("Edit27", &TForm1::Edit27KeyPress);
    onKeyPress("Edit28", &TForm1::Edit28KeyPress);
    onKeyPress("Edit36", &TForm1::Edit36KeyPress);

    connect(new ExitEventFilter(Field(QStringLiteral("Edit2"))), &ExitEventFilter::exited, this,
            &TForm1::Edit2OnExit);
}

void TForm1::BitBnt1Click() {
    Apply(CalculatePiNetwork(Text("Edit1"), Text("Edit2"), Text("Edit36"), CheckedTubeClass()));
}

void TForm1::BitBnt2Click() {
    for (int number = 1; number <= 25; ++number) ClearEdit(number);
    for (int number = 30; number <= 36; ++number) ClearEdit(number);
}

void TForm1::BitBnt3Click() { close(); }

void TForm1::BitBnt4Click() {
    Apply(CalculateCoilTurns(Text("Edit26"), Text("Edit27"), Text("Edit28")));
}

void TForm1::BitBnt5Click() {
    for (int number = 26; number <= 29; ++number) ClearEdit(number);
}

void TForm1::Edit2OnExit() {
    QLineEdit* q = Field(QStringLiteral("Edit36"));
    if (q->text().isEmpty()) q->setText(QString::fromStdString(FormatGeneral(12, 15)));
}

void TForm1::Edit1KeyPress(char32_t& key) { key = FilterNumericKey(key, Text("Edit1")); }
void TForm1::Edit2KeyPress(char32_t& key) { key = FilterNumericKey(key, Text("Edit2")); }
void TForm1::Edit26KeyPress(char32_t& key) { key = FilterNumericKey(key, Text("Edit26")); }
void TForm1::Edit27KeyPress(char32_t& key) { key = FilterNumericKey(key, Text("Edit27")); }
void TForm1::Edit28KeyPress(char32_t& key) { key = FilterNumericKey(key, Text("Edit28")); }
void TForm1::Edit36KeyPress(char32_t& key) { key = FilterNumericKey(key, Text("Edit36")); }

QLineEdit* TForm1::Field(const QString& name) const {
    return findChild<QLineEdit*>(name, Qt::FindDirectChildrenOnly);
}

std::string TForm1::Text(const QString& name) const { return Field(name)->text().toStdString(); }

void TForm1::ClearEdit(int number) { Field(QStringLiteral("Edit%1").arg(number))->clear(); }

TubeClass TForm1::CheckedTubeClass() const {
    if (findChild<QRadioButton*>(QStringLiteral("RadioButton1"))->isChecked()) return TubeClass::AB;
    if (findChild<QRadioButton*>(QStringLiteral("RadioButton2"))->isChecked()) return TubeClass::B;
    return TubeClass::C;
}

void TForm1::Apply(const CalculationOutcome& outcome) {
    for (const FieldWrite& write : outcome.writes) {
        Field(QString::fromStdString(write.field))->setText(QString::fromStdString(write.text));
    }
    if (!outcome.message) return;
    const QString text = QString::fromStdString(outcome.message->text);
    if (outcome.message->kind == MessageKind::Notice) {
        ShowNotice(this, text);
    } else {
        ShowError(this, text);
    }
}

}  // namespace tubepi
