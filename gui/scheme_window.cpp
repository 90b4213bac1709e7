/*
 * Builds and updates the room-scheme window. createContent runs once, through the base class's
 * ensureCreated, and places picture labels, text labels and the add button at fixed positions.
 * showScheme redraws the canvas from a SchemeValues and fills the value labels. FormActivate picks
 * one of two caption sets from the main window's tab index whenever the window is activated or
 * shown. prepare builds the native window and its back buffer and paints a sample scheme off the
 * screen. Every public entry calls ensureCreated first, because the label pointers are set only by
 * createContent.
 */
#include "gui/scheme_window.h"

#include <QBackingStore>
#include <QEvent>
#include <QLabel>
#include <QLinearGradient>
#include <QPainter>

#include "drawing/scheme_pictures.h"
#include "gui/platform_services.h"
#include "gui/widgets.h"

namespace kvarvin {
namespace {

// Caption sets of the value columns: after a grid ceiling and after the drywall calculations.
struct CaptionSet {
    // Seven captions, one each for Label10 and Label12 to Label17 in that order; FormActivate
    // pairs them field by field with those labels.
    const char *label10, *label12, *label13, *label14, *label15, *label16, *label17;
};
constexpr CaptionSet kGridCaptions{"подв армстронг", "плиты 600x600", "профиль 1200",
                                   "профиль  600",   "профиль 3700",  "/старт угол/",
                                   "подвес s3"};
constexpr CaptionSet kDrywallCaptions{"стенов/потол гкл", "стенов гкл", "потол гкл", "кол-во es",
                                      "Пристенный:",      "стоечный :", "рейка"};
// The main tab index that selects kGridCaptions; any other index, or no index callback at all,
// gives kDrywallCaptions.
constexpr int kGridTab = 4;
// Every letter, digit and sign the value labels show.
constexpr const char* kSampleValueText =
    "0123456789 ,.-/ абвгдеёжзийклмнопрстуфхцчшщъыьэюя АБВГДЕЁЖЗИЙКЛМНОПРСТУФХЦЧШЩЪЫЬЭЮЯ";

// Makes a child label at (x, y), sized to its first text. After a later setText the label keeps
// its old width unless adjustSize is called again, which is why showScheme and FormActivate call
// it after each text.
QLabel* label(QWidget* parent, const char* name, const QString& text, int x, int y) {
    auto* l = new QLabel(text, parent);
    l->setObjectName(QLatin1String(name));
    l->move(x, y);
    l->adjustSize();
    return l;
}

// PictureLabel scales its pixmap to `place` by default, since its constructor turns scaling on;
// callers that need the picture at its own pixel size switch scaling off afterwards.
PictureLabel* picture(QWidget* parent, const char* name, QRect place, const QImage& image) {
    auto* p = new PictureLabel(parent);
    p->setObjectName(QLatin1String(name));
    p->setGeometry(place);
    p->setPixmap(QPixmap::fromImage(image));
    return p;
}

// The artwork strips of the window, painted here rather than shipped as files.
QImage strip(QSize size, QColor from, QColor to) {
    // The image starts uninitialised, but the gradient fill below covers every pixel. The gradient
    // runs left to right across the full width.
    QImage image(size, QImage::Format_ARGB32);
    QPainter p(&image);
    QLinearGradient g(0, 0, size.width(), 0);
    g.setColorAt(0, from);
    g.setColorAt(1, to);
    p.fillRect(image.rect(), g);
    return image;
}

// Draws a rounded button face on a transparent background, inset 4 px at the sides and 5 px at the
// top and bottom, with a white cross or a bar just below the centre. For 33x33 the face is 25x23
// at (4, 5), the centre is (16.5, 16.5), and the bar runs from x 9.5 to 23.5 at y 20.5.
QImage roundButton(QSize size, QColor color, bool cross) {
    QImage image(size, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setBrush(color);
    p.setPen(Qt::NoPen);
    p.drawRoundedRect(QRectF(4, 5, size.width() - 8, size.height() - 10), 5, 5);
    p.setPen(QPen(Qt::white, 2.5));
    const QPointF c(size.width() / 2.0, size.height() / 2.0);
    if (cross) {
        p.drawLine(c + QPointF(-6, -6), c + QPointF(6, 6));
        p.drawLine(c + QPointF(-6, 6), c + QPointF(6, -6));
    } else {
        p.drawLine(c + QPointF(-7, 4), c + QPointF(7, 4));
    }
    return image;
}

}  // namespace

// Only the canvas is made here, at kSchemeWidth x kSchemeHeight; the controls wait for
// createContent.
TForm3::TForm3(PlatformServices& platform, std::function<void()> addToEstimate,
               std::function<int()> mainTabIndex)
    : SecondaryWindow(QStringLiteral("Form3"), QStringLiteral("Кварвин план помещения"),
                      QSize(338, 335), platform),
      canvas_(kSchemeWidth, kSchemeHeight),
      addToEstimate_(std::move(addToEstimate)),
      mainTabIndex_(std::move(mainTabIndex)) {}

void TForm3::createContent() {
    QPalette pal = palette();
    pal.setColor(QPalette::Window, QColor(0xF0, 0xF0, 0xF0));
    setPalette(pal);
    QFont font(QStringLiteral("Tahoma"));
    font.setPixelSize(11);
    setFont(font);

    Image5 = picture(this, "Image5", {0, 0, 342, 30},
                     strip({342, 30}, QColor(0x22, 0x3A, 0x7A), QColor(0x4A, 0x6F, 0xC4)));
    // The gradient strip takes the place of the standard title row and becomes the handle that
    // drags the window.
    replaceTitleRow(Image5);
    // The title text lets mouse presses through to Image5 beneath it, so dragging works over the
    // text as well.
    auto* title = label(this, "", windowTitle(), 10, 7);
    setLabelLook(title, 12, true, Qt::white);
    title->setAttribute(Qt::WA_TransparentForMouseEvents);
    // The minimise and close pictures are made after Image5, so as later siblings they lie above
    // the strip they overlap.
    Image7 = picture(this, "Image7", {216, 0, 33, 33},
                     roundButton({33, 33}, QColor(0x4A, 0x6F, 0xC4), false));
    Image7->setClickable(QStringLiteral("Свернуть"));
    Image6 = picture(this, "Image6", {288, 0, 49, 33},
                     roundButton({49, 33}, QColor(0xC0, 0x39, 0x2B), true));
    Image6->setClickable(QStringLiteral("Закрыть"));
    // Image1 shows a copy of the canvas at its own pixel size; showScheme sets it again after
    // every redraw.
    Image1 = picture(this, "Image1", {8, 38, 321, 289}, canvas_.image());
    Image1->setScaledContents(false);
    // The grid-ceiling picture stays hidden until a Grid scheme is shown.
    Image2 = picture(this, "Image2", {72, 58, 105, 57}, gridCeilingPicture());
    Image2->setScaledContents(false);
    Image2->hide();
    Image3 = picture(this, "Image3", {174, 39, 154, 17},
                     strip({154, 17}, QColor(0xFF, 0xE0, 0x80), QColor(0xFF, 0xBF, 0x00)));
    Image4 = picture(this, "Image4", {9, 295, 209, 30},
                     strip({209, 30}, QColor(0xFF, 0xBF, 0x00), QColor(0xFF, 0xF0, 0xC0)));

    Label5 = label(this, "Label5", QStringLiteral("потолок"), 68, 42);
    Label1 = label(this, "Label1", QStringLiteral("длина "), 20, 58);
    Label3 = label(this, "Label3", QStringLiteral("ширина"), 180, 74);
    Label6 = label(this, "Label6", QStringLiteral("стены"), 31, 133);
    Label7 = label(this, "Label7", QStringLiteral("h="), 260, 166);
    QFont small(QStringLiteral("MS Sans Serif"));
    small.setPixelSize(8);
    // Label2 and Label4 carry values in a small font; they stay empty until showScheme fills them.
    Label2 = label(this, "Label2", QString(), 21, 40);
    Label4 = label(this, "Label4", QString(), 181, 57);
    Label2->setFont(small);
    Label4->setFont(small);
    Label8 = label(this, "Label8", QString(), 100, 132);
    Label9 = label(this, "Label9", QString(), 190, 132);
    Label10 = label(this, "Label10", QString(), 72, 206);
    Label11 = label(this, "Label11", QStringLiteral("профиль"), 200, 206);
    Label12 = label(this, "Label12", QString(), 16, 230);
    Label13 = label(this, "Label13", QString(), 16, 254);
    Label14 = label(this, "Label14", QString(), 16, 278);
    Label15 = label(this, "Label15", QString(), 175, 230);
    Label16 = label(this, "Label16", QString(), 176, 254);
    Label17 = label(this, "Label17", QString(), 176, 278);
    Label18 = label(this, "Label18", QString(), 104, 230);
    Label19 = label(this, "Label19", QString(), 104, 254);
    Label20 = label(this, "Label20", QString(), 104, 278);
    Label21 = label(this, "Label21", QString(), 256, 230);
    Label22 = label(this, "Label22", QString(), 256, 246);
    Label24 = label(this, "Label24", QString(), 256, 262);
    Label23 = label(this, "Label23", QString(), 256, 278);
    // Label25 stays hidden until a scheme sets label25Visible.
    Label25 = label(this, "Label25", QString(), 255, 215);
    Label25->hide();
    StaticText1 = label(this, "StaticText1", QString(), 235, 65);
    StaticText1->setGeometry(235, 65, 81, 89);
    StaticText1->setWordWrap(true);
    StaticText1->setAlignment(Qt::AlignTop | Qt::AlignLeft);
    setLabelLook(StaticText1, 11, true, QColor(0xC0, 0x00, 0x00));
    // Set again because setLabelLook ends with adjustSize, which shrinks the label to its text;
    // this call restores the 81x89 box that the word wrap needs.
    StaticText1->setGeometry(235, 65, 81, 89);
    AdvGlowButton1 = new GlowButton(QStringLiteral("Прибавить"), QColor(0xF4, 0xFF, 0xF2),
                                    QColor(0xA9, 0xE2, 0x9E), this);
    AdvGlowButton1->setObjectName(QStringLiteral("AdvGlowButton1"));
    AdvGlowButton1->setGeometry(224, 294, 81, 25);
    // The labels lie over the canvas; the canvas stays below everything.
    Image1->lower();
    // Lowered after Image1, so the title strip ends up lowest of all and the canvas sits just
    // above it, under every label.
    Image5->lower();

    // Both picture buttons only minimise or hide the window; the window object itself stays.
    connect(Image7, &PictureLabel::clicked, this, [this] {
        runHandler(this->platform(), [this] {
            this->platform().click();
            showMinimized();
        });
    });
    connect(Image6, &PictureLabel::clicked, this, [this] {
        runHandler(this->platform(), [this] {
            this->platform().click();
            hide();
        });
    });
    // With no callback, "Прибавить" does nothing.
    connect(AdvGlowButton1, &QPushButton::clicked, this, [this] {
        if (addToEstimate_)
            addToEstimate_();
    });
    // Captions are set once at creation, so a window that is used before it is ever shown still
    // has them.
    FormActivate();
}

void TForm3::showScheme(const SchemeValues& s) {
    // Needed before any label is touched: the label pointers stay unset until createContent has
    // run.
    ensureCreated();
    Image2->setVisible(s.kind == SchemeKind::Grid);
    drawSchemePicture(canvas_, s);
    Image1->setPixmap(QPixmap::fromImage(canvas_.image()));
    // The references point into `s`, so this table is valid only during this call.
    const struct {
        QLabel* label;
        const std::string& text;
    } texts[] = {{Label2, s.Label2},   {Label4, s.Label4},   {Label7, s.Label7},
                 {Label8, s.Label8},   {Label9, s.Label9},   {Label18, s.Label18},
                 {Label19, s.Label19}, {Label20, s.Label20}, {Label21, s.Label21},
                 {Label22, s.Label22}, {Label23, s.Label23}, {Label24, s.Label24},
                 {Label25, s.Label25}};
    for (const auto& t : texts) {
        t.label->setText(QString::fromStdString(t.text));
        t.label->adjustSize();
    }
    // Label25's text is written in the loop above even when the label stays hidden.
    Label25->setVisible(s.label25Visible);
    // When the scheme carries no StaticText1, the label keeps its previous text.
    if (s.StaticText1)
        StaticText1->setText(QString::fromStdString(*s.StaticText1));
}

void TForm3::prepare() {
    ensureCreated();
    // winId() makes the native window exist now, before the back buffer is requested below.
    winId();
    // The window's back buffer (shared memory with the X server) is made now, not at the
    // first show, and written through once, so that the system hands over its pages now
    // rather than during the first paint. The first show paints the whole window again.
    if (QBackingStore* store = backingStore()) {
        // The buffer is sized to the whole window, so that the fill below touches all of its
        // memory.
        store->resize(size());
        store->beginPaint(QRegion(rect()));
        if (QPaintDevice* buffer = store->paintDevice()) {
            QPainter painter(buffer);
            painter.fillRect(rect(), palette().window());
        }
        store->endPaint();
    }
    // Laid out and drawn once off the screen with every letter and digit a value shows, so
    // that the first scheme costs no more than the next; then left empty as before.
    SchemeValues sample;
    // Every value field gets the full sample text, so each label lays out every glyph it could
    // later show.
    for (std::string* text :
         {&sample.Label2, &sample.Label4, &sample.Label7, &sample.Label8, &sample.Label9,
          &sample.Label18, &sample.Label19, &sample.Label20, &sample.Label21, &sample.Label22,
          &sample.Label23, &sample.Label24, &sample.Label25}) {
        *text = kSampleValueText;
    }
    // Draws the sample, renders the window off the screen with grab(), then empties the labels
    // with a default SchemeValues.
    showScheme(sample);
    grab();
    showScheme(SchemeValues{});
    // Paints the button's normal, hover and pressed faces in advance, so the first hover or press
    // has no delay.
    AdvGlowButton1->paintLooksAhead();
}

void TForm3::FormActivate() {
    ensureCreated();
    // If there is no tab callback, the drywall captions are used.
    const CaptionSet& set =
        mainTabIndex_ && mainTabIndex_() == kGridTab ? kGridCaptions : kDrywallCaptions;
    const struct {
        QLabel* label;
        const char* text;
    } captions[] = {{Label10, set.label10}, {Label12, set.label12}, {Label13, set.label13},
                    {Label14, set.label14}, {Label15, set.label15}, {Label16, set.label16},
                    {Label17, set.label17}};
    for (const auto& c : captions) {
        c.label->setText(QString::fromUtf8(c.text));
        c.label->adjustSize();
    }
}

bool TForm3::event(QEvent* e) {
    // Refreshing on both activation and show means that a tab changed in the main window is
    // reflected as soon as this window comes forward again.
    if (e->type() == QEvent::WindowActivate || e->type() == QEvent::Show)
        FormActivate();
    return SecondaryWindow::event(e);
}

}  // namespace kvarvin
