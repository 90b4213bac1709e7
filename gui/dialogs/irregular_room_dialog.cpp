/*
 * Builds and runs the window for a room that is not a rectangle. Small helpers place labels,
 * captioned fields and painted pictures, and createUi lays out every control at fixed pixel
 * positions. connectControls ties ten fields to doubles that each text change rewrites: eight in
 * the main window's shape and two in corner_, which Button2Click turns into an angle text. The
 * calculator's controls lie past the narrow width, so toggleCalculator only has to switch the
 * fixed width to show or hide them.
 */
#include "gui/dialogs/irregular_room_dialog.h"

#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QTextBrowser>
#include <QUrl>

#include "calc/measurement_inputs.h"
#include "drawing/file_names.h"
#include "gui/platform_services.h"
#include "gui/widgets.h"

namespace kvarvin {
namespace {

const QString kHelpPageName = QStringLiteral("hlp_ugol.htm");
const QString kHelpPageMissing = QStringLiteral("<p>Страница не найдена:</p><p>%1</p>");
const QString kToggleHint = QStringLiteral("Калькулятор углов");

// Where the dialog opens, relative to the main window.
constexpr QPoint kOffsetFromMainWindow{160, 25};

const QColor kInk(0x1D, 0x2F, 0x66);
const QColor kTitleBlue(0x22, 0x3A, 0x7A);
const QColor kBackground(0xFE, 0xF0, 0xE2);
const QColor kSand(0xE9, 0xD3, 0xB6);

// Only the top-left corner is given; adjustSize then fits the label to its text, so callers never
// pass a width.
QLabel* label(QWidget* parent, const QString& text, int x, int y) {
    auto* l = new QLabel(text, parent);
    l->move(x, y);
    l->adjustSize();
    return l;
}

QLabel* heading(QWidget* parent, const QString& text, int x, int y, const QColor& color = kInk) {
    QLabel* l = label(parent, text, x, y);
    setLabelLook(l, 13, true, color);
    return l;
}

QLineEdit* edit(QWidget* parent, const char* name, const QString& text, QRect place) {
    auto* e = named(new QLineEdit(text, parent), name);
    e->setGeometry(place);
    return e;
}

// A field with its caption to the left.
QLineEdit* captionedEdit(QWidget* parent, const char* name, const QString& caption,
                         const QString& text, int captionX, QRect place) {
    // The caption stands 3 pixels below the field's top so the two texts line up; its x is
    // separate, so the calculator captions at 556 get 116 pixels before their fields at 672.
    label(parent, caption, captionX, place.y() + 3);
    return edit(parent, name, text, place);
}

PictureLabel* picture(QWidget* parent, const char* name, QRect place, const QPixmap& pixmap) {
    auto* p = named(new PictureLabel(parent), name);
    p->setGeometry(place);
    p->setPixmap(pixmap);
    return p;
}

// Draws diamonds 18 pixels tall, centred across the strip and 26 pixels apart from y = 12, while y
// + 12 stays inside the height. For the 313-pixel strip that gives y = 12, 38 … 298, twelve
// diamonds, because 324 + 12 passes 313.
QPixmap ornamentStrip(QSize size) {
    QPixmap strip = gradientStrip(size, kTitleBlue, kSand);
    QPainter p(&strip);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(255, 255, 255, 150), 1.5));
    const qreal mid = size.width() / 2.0;
    for (int y = 12; y + 12 < size.height(); y += 26) {
        const QPointF diamond[] = {
            {mid, y - 9.0}, {mid + 9, y + 0.0}, {mid, y + 9.0}, {mid - 9, y + 0.0}};
        p.drawPolygon(diamond, 4);
    }
    return strip;
}

// The diagram: the room's plan with its sides named as the fields are, a ceiling sheet, a
// corner with the two marks and the diagonal between them, and the way to the calculator.
QPixmap diagramPicture(QSize size) {
    QPixmap diagram(size);
    diagram.fill(Qt::white);
    QPainter p(&diagram);
    p.setRenderHint(QPainter::Antialiasing);
    QFont font = p.font();
    font.setPixelSize(12);
    font.setBold(true);
    p.setFont(font);

    // Plan: a on top, b on the right, c at the bottom, d on the left.
    const QPointF topLeft(34, 12), topRight(128, 16), bottomRight(142, 68), bottomLeft(18, 68);
    // The uneven corners draw a room that is not a rectangle, and each letter sits outside the
    // side it names.
    const QPointF plan[] = {topLeft, topRight, bottomRight, bottomLeft};
    p.setPen(QPen(kInk, 2));
    p.setBrush(QColor(0xDC, 0xE6, 0xFA));
    p.drawPolygon(plan, 4);
    p.setPen(QColor(0xC0, 0x39, 0x2B));
    p.drawText(QPointF(78, 11), QStringLiteral("a"));
    p.drawText(QPointF(140, 44), QStringLiteral("b"));
    p.drawText(QPointF(78, 64), QStringLiteral("c"));
    p.drawText(QPointF(12, 44), QStringLiteral("d"));

    // A ceiling sheet with its rows of screws.
    const QRectF sheet(164, 14, 66, 54);
    p.setPen(QPen(QColor(0x80, 0x80, 0x80), 1));
    p.setBrush(QColor(0xEE, 0xEE, 0xEE));
    p.drawRect(sheet);
    p.setBrush(QColor(0x50, 0x50, 0x50));
    // Screws are spaced 16 pixels across and 10 down: x = 172, 188, 204, 220 and y = 20 … 60, a
    // grid of four by five.
    for (qreal x = sheet.left() + 8; x < sheet.right(); x += 16) {
        for (qreal y = sheet.top() + 6; y < sheet.bottom(); y += 10)
            p.drawEllipse(QPointF(x, y), 1, 1);
    }

    // A corner seen from above: two walls, a mark on each, the diagonal between the marks.
    const QPointF corner(250, 70), wall1(250, 10), wall2(312, 70), mark1(250, 34), mark2(286, 70);
    // Both marks stand 36 pixels from the corner, one distance for both walls, as the single
    // mark-distance field has it; the dashed line between them is the diagonal.
    p.setPen(QPen(QColor(0x6B, 0x4F, 0x2A), 4));
    p.drawLine(corner, wall1);
    p.drawLine(corner, wall2);
    p.setPen(QPen(QColor(0xC0, 0x39, 0x2B), 1.5, Qt::DashLine));
    p.drawLine(mark1, mark2);
    p.setBrush(QColor(0xC0, 0x39, 0x2B));
    p.setPen(Qt::NoPen);
    p.drawEllipse(mark1, 3, 3);
    p.drawEllipse(mark2, 3, 3);

    p.setPen(kInk);
    font.setPixelSize(14);
    p.setFont(font);
    // The text is centred in what is left to the right of x = 322, which is 179 pixels of the
    // 501-pixel diagram.
    p.drawText(QRectF(322, 0, size.width() - 322, size.height()), Qt::AlignCenter,
               QStringLiteral("Калькулятор углов: >>"));
    return diagram;
}

}  // namespace

TForm9::TForm9(IrregularRoomShape& shape, const std::filesystem::path& programFolder,
               PlatformServices& platform)
    : SecondaryWindow(QStringLiteral("Form9"), QStringLiteral("Помещение неправильной формы"),
                      QSize(kNarrowWidth, kHeight), platform),
      shape_(shape),
      programFolder_(programFolder) {}

void TForm9::createContent() {
    // The designed texts are in place before the fields report changes, so they do not
    // overwrite the values the creation sets (the a-b and d-a texts show "100" over no value).
    createUi();
    connectControls();
    FormCreate();
}

// Controls at x = 556 and beyond lie past kNarrowWidth (545), so they stay cut off until the
// window is widened to kWideWidth (825).
void TForm9::createUi() {
    // Picture strips lie under everything else, the title row included.
    QLabel* top = picture(this, "", {0, 0, kWideWidth, 41},
                          gradientStrip({kWideWidth, 41}, kTitleBlue, kBackground));
    // Both strips are kWideWidth long, so widening needs no resize; the bottom strip starts at 313
    // − 41 = 272.
    QLabel* bottom = picture(this, "", {0, kHeight - 41, kWideWidth, 41},
                             gradientStrip({kWideWidth, 41}, kBackground, kSand));
    top->lower();
    bottom->lower();

    // The shape.
    heading(this, QStringLiteral("Схема:"), 12, 48);
    Button1 = named(new GlowButton(QStringLiteral("Ok"), QColor(0xFF, 0xFF, 0xFF),
                                   QColor(0xC9, 0xD6, 0xF6), this),
                    "Button1");
    Button1->setGeometry(484, 40, 50, 26);
    // Image4 and Label2 share the hint and the same slot, so a click on either one toggles the
    // calculator.
    Image4 = picture(this, "Image4", {12, 91, 501, 81}, diagramPicture({501, 81}));
    Image4->setClickable(kToggleHint);
    Label2 = named(new PictureLabel(this), "Label2");
    Label2->setText(QStringLiteral(">"));
    Label2->move(519, 120);
    setLabelLook(Label2, 20, true, kInk);
    Label2->setClickable(kToggleHint);

    Edit1 = captionedEdit(this, "Edit1", QStringLiteral("a"), QStringLiteral("2,75"), 16,
                          {30, 182, 60, 22});
    Edit2 = captionedEdit(this, "Edit2", QStringLiteral("b"), QStringLiteral("2,85"), 110,
                          {124, 182, 60, 22});
    Edit3 = captionedEdit(this, "Edit3", QStringLiteral("c"), QStringLiteral("3,95"), 16,
                          {30, 208, 60, 22});
    Edit4 = captionedEdit(this, "Edit4", QStringLiteral("d"), QStringLiteral("3,45"), 110,
                          {124, 208, 60, 22});
    label(this, QStringLiteral("(размеры стен)"), 56, 236);

    Edit8 = captionedEdit(this, "Edit8", QStringLiteral("a-b"), QStringLiteral("100"), 290,
                          {322, 182, 50, 22});
    Edit10 = captionedEdit(this, "Edit10", QStringLiteral("c-d"), QStringLiteral("80"), 390,
                           {422, 182, 50, 22});
    Edit9 = captionedEdit(this, "Edit9", QStringLiteral("b-c"), QStringLiteral("80"), 290,
                          {322, 208, 50, 22});
    Edit11 = captionedEdit(this, "Edit11", QStringLiteral("d-a"), QStringLiteral("100"), 390,
                           {422, 208, 50, 22});
    label(this, QStringLiteral("(углы между стенами)"), 320, 236);

    // The corner-angle calculator, seen when the window is wide.
    heading(this, QStringLiteral("Угол между стенами:"), 556, 6, Qt::white);
    WebBrowser1 = named(new QTextBrowser(this), "WebBrowser1");
    WebBrowser1->setGeometry(556, 27, 219, 150);
    Edit5 = captionedEdit(this, "Edit5", QStringLiteral("Расст до метки:"), QStringLiteral("50"),
                          556, {672, 184, 103, 22});
    Edit5->setPlaceholderText(QStringLiteral("Длина угла"));
    Edit6 = captionedEdit(this, "Edit6", QStringLiteral("Диагональ угла:"), QString(), 556,
                          {672, 210, 103, 22});
    Edit7 = captionedEdit(this, "Edit7", QStringLiteral("Ответ(угол):"), QString(), 556,
                          {672, 236, 103, 22});
    // Only Button2Click writes this field, and it is not among the connected fields, so its text
    // stores nothing.
    Edit7->setReadOnly(true);
    Button2 = named(new GlowButton(QStringLiteral("Итог"), QColor(0xF4, 0xFF, 0xF2),
                                   QColor(0xA9, 0xE2, 0x9E), this),
                    "Button2");
    Button2->setGeometry(556, 266, 219, 30);
    // 792 + 33 = 825, so the strip ends at the wide edge and shows only while the calculator does.
    Image3 = picture(this, "Image3", {792, 1, 33, kHeight}, ornamentStrip({33, kHeight}));
}

void TForm9::connectControls() {
    const struct {
        QLineEdit* edit;
        double* value;
    } fields[] = {
        {Edit1, &shape_.sideA},     {Edit2, &shape_.sideB},    {Edit3, &shape_.sideC},
        {Edit4, &shape_.sideD},     {Edit8, &shape_.angleAB},  {Edit9, &shape_.angleBC},
        {Edit10, &shape_.angleCD},  {Edit11, &shape_.angleDA}, {Edit5, &corner_.markDistance},
        {Edit6, &corner_.diagonal},
    };
    for (const auto& field : fields) {
        connect(field.edit, &QLineEdit::textChanged, this,
                [this, field] { fieldChanged(field.edit, field.value); });
    }
    connect(Image4, &PictureLabel::clicked, this, &TForm9::toggleCalculator);
    connect(Label2, &PictureLabel::clicked, this, &TForm9::toggleCalculator);
    connect(Button1, &QPushButton::clicked, this, &TForm9::Button1Click);
    connect(Button2, &QPushButton::clicked, this, &TForm9::Button2Click);
}

// Resets the toggle state and loads the help page, then writes the starting sides, two angles and
// the mark distance straight into the shape and corner_ rather than through the fields' handlers.
void TForm9::FormCreate() {
    wide_ = false;
    const QString page = qtFilePath(programFolder_ / kHelpPageName.toStdString());
    if (QFileInfo::exists(page)) {
        WebBrowser1->setSource(QUrl::fromLocalFile(page));
    } else {
        // toHtmlEscaped keeps characters in the path such as < or & from being read as markup.
        WebBrowser1->setHtml(kHelpPageMissing.arg(page.toHtmlEscaped()));
    }
    shape_.sideA = 2.75;
    shape_.sideB = 2.85;
    shape_.sideC = 3.95;
    shape_.sideD = 3.45;
    shape_.angleCD = 80.0;
    shape_.angleBC = 80.0;
    corner_.markDistance = 50.0;
}

void TForm9::showNarrowBeside(const QWidget& mainWindow) {
    // wide_ is left as it was. If the calculator was open when the window was hidden, the next
    // toggle sets the narrow width again and only turns the arrow back to ">".
    setFixedWidth(kNarrowWidth);
    showBeside(mainWindow, kOffsetFromMainWindow);
}

// Every change rereads the field's whole text and overwrites the target; nothing is kept from the
// previous value.
void TForm9::fieldChanged(QLineEdit* edit, double* value) {
    runHandler(platform(),
               [edit, value] { *value = ReadMeasurementField(edit->text().toStdString()); });
}

void TForm9::toggleCalculator() {
    // The width is chosen before wide_ flips: from narrow (false) the window becomes 825 wide,
    // wide_ turns true and the arrow shows "<".
    setFixedWidth(wide_ ? kNarrowWidth : kWideWidth);
    // The new width shows before the label changes; painting here cannot run a second click.
    repaint();
    wide_ = !wide_;
    Label2->setText(wide_ ? QStringLiteral("<") : QStringLiteral(">"));
}

// The values are already stored as they were typed, so Ok only calls the platform's click and
// hides the window.
void TForm9::Button1Click() {
    runHandler(platform(), [this] {
        platform().click();
        hide();
    });
}

// Reads both inputs from corner_, which the Edit5 and Edit6 handlers keep current.
void TForm9::Button2Click() {
    runHandler(platform(), [this] {
        platform().click();
        Edit7->setText(
            QString::fromStdString(CornerAngleText(corner_.markDistance, corner_.diagonal)));
    });
}

}  // namespace kvarvin
