// The main window's controls: where each one sits, its caption and its hint.
#include <QCheckBox>
#include <QGroupBox>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QStackedWidget>
#include <QTextBrowser>

#include "gui/main_window.h"
#include "gui/main_window_texts.h"
#include "gui/widgets.h"

namespace kvarvin {
namespace {

namespace texts = main_window_texts;

// Every control gets its object name through named(); labels that are not kept in a member get an
// empty name. adjustSize() fits the label to its text, so only a position is given.
QLabel* label(QWidget* parent, const char* name, const QString& text, int x, int y) {
    auto* l = named(new QLabel(text, parent), name);
    l->move(x, y);
    l->adjustSize();
    return l;
}

// A label in the heading look (size 13, bold, one fixed colour), used at the top of each page.
QLabel* heading(QWidget* parent, const char* name, const QString& text, int x, int y) {
    auto* l = label(parent, name, text, x, y);
    setLabelLook(l, 13, true, QColor(0x1D, 0x2F, 0x66));
    return l;
}

// Every field is 22 high. Width defaults to 70, so a field at x 112 ends at 182.
QLineEdit* edit(QWidget* parent, const char* name, int x, int y, int width = 70) {
    auto* e = named(new QLineEdit(parent), name);
    e->setGeometry(x, y, width, 22);
    return e;
}

// A picture becomes clickable only when a hint is given, and that hint is what setClickable
// receives; without one it stays a plain picture.
PictureLabel* picture(QWidget* parent, const char* name, QRect place, const QString& hint = {}) {
    auto* p = named(new PictureLabel(parent), name);
    p->setGeometry(place);
    if (!hint.isEmpty())
        p->setClickable(hint);
    return p;
}

// Callers that pass no colours get the default gradient pair; the add and subtract buttons pass
// their own.
GlowButton* glow(QWidget* parent, const char* name, const QString& caption, QRect place,
                 QColor top = QColor(0xFF, 0xFF, 0xFF), QColor bottom = QColor(0xC9, 0xD6, 0xF6)) {
    auto* b = named(new GlowButton(caption, top, bottom, parent), name);
    b->setGeometry(place);
    return b;
}

// Read-only: these boxes only show text the program puts into them.
QPlainTextEdit* memo(QWidget* parent, const char* name, QRect place) {
    auto* m = named(new QPlainTextEdit(parent), name);
    m->setGeometry(place);
    m->setReadOnly(true);
    return m;
}

// The books hold all their pages, empty, from the start: a page added to a book on the
// screen would repaint the book.
constexpr int kInputPages = 5;   // start, room, ceiling, wall, grid ceiling
constexpr int kOutputPages = 5;  // estimate, result, guide, contact, settings help

// Each page is parented to its book and added in turn, so the count fixes indexes 0 to count-1 for
// the widget(i) lookups later. createHiddenPages relies on all of them being there.
void addEmptyPages(QStackedWidget* book, int count) {
    for (int i = 0; i < count; ++i)
        book->addWidget(new QWidget(book));
}

// The "a" and "b" measurement rows of a plan: a caption, a field and the unit.
QLineEdit* sizeRow(QWidget* parent, const char* name, const QString& caption, int y) {
    // Caption at x 96, field from 112 to 182, unit at 188. The labels sit 3 lower than the 22-high
    // field so their text lines up with it; caption and unit labels are not kept.
    label(parent, "", caption, 96, y + 3);
    auto* e = edit(parent, name, 112, y);
    label(parent, "", QStringLiteral("м"), 188, y + 3);
    return e;
}

// Shared by the room and ceiling gear pictures; the wall, grid and settings help gears carry their
// own hint.
const QString kSettingsHint = QStringLiteral("Настройки расчетов");

}  // namespace

// Builds only what the start screen needs: frame, title links, tab set, both books with their
// empty pages, the bottom buttons, the start page and the estimate page. The other pages are
// filled later by createHiddenPages into pages that already exist.
void TForm1::createUi() {
    // Frame: an 818-wide title strip 30 high, two 4-wide side edges running 330 down from y 30 to
    // 360, and a 4-high bottom edge at y 356, enclosing an 818 by 360 area.
    Image16 = picture(this, "Image16", {0, 0, 818, 30});
    Image17 = picture(this, "Image17", {814, 30, 4, 330});
    Image18 = picture(this, "Image18", {0, 30, 4, 330});
    Image19 = picture(this, "Image19", {0, 356, 818, 4});
    Label32 = named(new QLabel(texts::kProductName, this), "Label32");
    Label32->move(188, 7);
    setLabelLook(Label32, 14, true, Qt::white);
    // Some title pictures start at y -1 or -2, so their top edge lies above the window.
    Image21 = picture(this, "Image21", {61, -1, 30, 31}, QStringLiteral("Домашняя страница"));
    Image28 = picture(this, "Image28", {95, 2, 33, 29}, QStringLiteral("Чат в Telegram"));
    Image22 = picture(this, "Image22", {688, -2, 37, 32}, QStringLiteral("Свернуть"));
    Image20 = picture(this, "Image20", {766, 0, 41, 33}, QStringLiteral("Закрыть Кварвин"));

    AdvOfficeTabSet = named(new SideTabSet(texts::kTabCaptions, this), "AdvOfficeTabSet");
    AdvOfficeTabSet->setGeometry(4, 32, 201, 289);

    // Input book at x 202, output book at x 510, both 300 by 285.
    Notebook = named(new QStackedWidget(this), "Notebook");
    Notebook->setGeometry(202, 29, 300, 285);
    Notebook1 = named(new QStackedWidget(this), "Notebook1");
    Notebook1->setGeometry(510, 29, 300, 285);
    // The pages must exist before the widget(0) lookups below; QStackedWidget::widget returns null
    // for an index it does not hold.
    addEmptyPages(Notebook, kInputPages);
    addEmptyPages(Notebook1, kOutputPages);

    AdvGlowButton4 =
        glow(this, "AdvGlowButton4", QStringLiteral("Сохранить Смету"), {5, 315, 208, 40});
    AdvGlowButton_1 = glow(this, "AdvGlowButton_1", QStringLiteral(" Прибавить"),
                           {213, 315, 152, 40}, QColor(0xF4, 0xFF, 0xF2), QColor(0xA9, 0xE2, 0x9E));
    AdvGlowButton_1->setToolTip(QStringLiteral("Прибавить материалы к Смете"));
    AdvGlowButton_2 = glow(this, "AdvGlowButton_2", QStringLiteral("Вычесть"), {357, 315, 147, 40},
                           QColor(0xFF, 0xF4, 0xF2), QColor(0xF2, 0xB0, 0xA6));
    AdvGlowButton_2->setToolTip(QStringLiteral("Вычесть из Сметы"));
    AdvGlowButton12 =
        glow(this, "AdvGlowButton12", QStringLiteral("Открыть Смету"), {508, 316, 279, 40});

    // Start page.
    QWidget* start = Notebook->widget(0);
    Label1 = label(start, "Label1", QStringLiteral("Кварвин!"), 12, 8);
    setLabelLook(Label1, 30, true, QColor(0x1D, 0x2F, 0x66));
    // Starts without text; only its hint is set here.
    Label2 = label(start, "Label2", QString(), 16, 54);
    Label2->setToolTip(QStringLiteral("Версия"));
    AdvGlowButton3 =
        glow(start, "AdvGlowButton3", QStringLiteral("Изучить руководство по работе с программой"),
             {8, 92, 284, 40});
    AdvGlowButton11 =
        glow(start, "AdvGlowButton11", QStringLiteral("Открыть результаты  последних расчетов"),
             {8, 138, 284, 40});
    // These two buttons get no caption here.
    AdvGlowButton14 = glow(start, "AdvGlowButton14", QString(), {8, 184, 284, 40});
    AdvGlowButton17 = glow(start, "AdvGlowButton17", QString(), {8, 230, 284, 40});

    // Estimate.
    QWidget* estimate = Notebook1->widget(0);
    Label4 = heading(estimate, "Label4", QStringLiteral("Общий итог"), 8, 4);
    // Memo1 receives the priced statement from showEstimateStatement, and AdvGlowButton7Click
    // copies it into the result box for printing.
    Memo1 = memo(estimate, "Memo1", {4, 28, 292, 214});
    AdvGlowButton7 =
        glow(estimate, "AdvGlowButton7", QStringLiteral("Распечатать"), {4, 248, 200, 34});
    AdvGlowButton7->setToolTip(QStringLiteral("Распечатать "));
    // Its click runs changeEstimate(&ResetEstimate), as connected in connectEstimateButtons.
    Image8 = picture(estimate, "Image8", {262, 249, 32, 32}, QStringLiteral("Обнулить смету "));
}

// The input pages and the output pages other than the estimate, in their places in the books.
void TForm1::createHiddenPages() {
    // Room lining.
    QWidget* room = Notebook->widget(1);
    Image1 = picture(room, "Image1", {0, 0, 81, 95});
    // adjustSize in heading() sizes the label first. The fixed 200 by 36 box set next lets word
    // wrap break the long caption over two lines.
    QLabel* roomHeading = heading(room, "", QStringLiteral("Обшивка помещения полностью:"), 88, 4);
    roomHeading->setWordWrap(true);
    roomHeading->setGeometry(88, 4, 200, 36);
    // The room button's handler does not read Edit9 or Edit10; it works from state_.inputs.
    Edit9 = sizeRow(room, "Edit9", QStringLiteral("a"), 44);
    Edit10 = sizeRow(room, "Edit10", QStringLiteral("b"), 70);
    label(room, "", QStringLiteral("Высота помещения:"), 8, 106);
    Edit11 = edit(room, "Edit11", 140, 103);
    label(room, "", QStringLiteral("м"), 216, 106);
    label(room, "", QStringLiteral("площадь"), 8, 140);
    label(room, "", QStringLiteral("окна"), 76, 140);
    Edit15 = edit(room, "Edit15", 120, 137, 60);
    label(room, "", QStringLiteral("м кв"), 186, 140);
    label(room, "", QStringLiteral("двери"), 76, 168);
    Edit16 = edit(room, "Edit16", 120, 165, 60);
    label(room, "", QStringLiteral("м кв"), 186, 168);
    CheckBox1 = named(new QCheckBox(QStringLiteral("краб"), room), "CheckBox1");
    CheckBox1->setGeometry(8, 198, 120, 22);
    Image10 = picture(room, "Image10", {258, 100, 32, 32}, kSettingsHint);
    AdvGlowButton5 = glow(room, "AdvGlowButton5", QStringLiteral("Итог"), {8, 236, 284, 40});

    // Ceiling.
    QWidget* ceiling = Notebook->widget(2);
    Image2 = picture(ceiling, "Image2", {0, 0, 81, 95});
    heading(ceiling, "", QStringLiteral("Ваш потолок:"), 88, 4);
    label(ceiling, "", QStringLiteral("Помещение, м"), 96, 24);
    // AdvGlowButton6Click reads Edit1 and Edit2 again each time the ceiling is calculated.
    Edit1 = sizeRow(ceiling, "Edit1", QStringLiteral("a"), 44);
    Edit2 = sizeRow(ceiling, "Edit2", QStringLiteral("b"), 70);
    // Radio buttons in one group box exclude only each other, so the profile spacing and the grid
    // ceiling shape are independent choices.
    auto* profile = new QGroupBox(QStringLiteral("Профиль"), ceiling);
    profile->setGeometry(8, 100, 190, 66);
    RadioButton1 =
        named(new QRadioButton(QStringLiteral("Через 40 сантиметров"), profile), "RadioButton1");
    RadioButton1->setGeometry(8, 20, 178, 20);
    RadioButton2 =
        named(new QRadioButton(QStringLiteral("Через 60 сантиметров"), profile), "RadioButton2");
    RadioButton2->setGeometry(8, 42, 178, 20);
    // Ticked, it makes the ceiling calculation use the saved irregular shape and marks the drawing
    // job's ceiling as irregular.
    CheckBox5 = named(new QCheckBox(QStringLiteral("Неправильной формы"), ceiling), "CheckBox5");
    CheckBox5->setGeometry(8, 172, 190, 22);
    CheckBox2 = named(new QCheckBox(QStringLiteral("краб"), ceiling), "CheckBox2");
    CheckBox2->setGeometry(8, 198, 120, 22);
    Image11 = picture(ceiling, "Image11", {258, 100, 32, 32}, kSettingsHint);
    AdvGlowButton6 = glow(ceiling, "AdvGlowButton6", QStringLiteral("Итог"), {8, 236, 284, 40});

    // Wall.
    QWidget* wall = Notebook->widget(3);
    Image3 = picture(wall, "Image3", {0, 0, 81, 95});
    heading(wall, "", QStringLiteral("Обшивка стены:"), 88, 4);
    label(wall, "", QStringLiteral("Параметры стены, м"), 96, 24);
    Edit3 = sizeRow(wall, "Edit3", QStringLiteral("a"), 44);
    Edit4 = sizeRow(wall, "Edit4", QStringLiteral("b"), 70);
    Image14 =
        picture(wall, "Image14", {8, 110, 40, 40}, QStringLiteral("Ввод размеров окон и дверей!"));
    Image15 = picture(wall, "Image15", {58, 110, 40, 40}, QStringLiteral("Поблагодарить авторов"));
    // Passed to CalculateWall and to the drawing job as the partition flag.
    CheckBox6 = named(new QCheckBox(QStringLiteral("Считать перегородкой"), wall), "CheckBox6");
    CheckBox6->setGeometry(8, 170, 200, 22);
    Image12 = picture(wall, "Image12", {258, 100, 32, 32}, QStringLiteral("Настройки"));
    AdvGlowButton8 = glow(wall, "AdvGlowButton8", QStringLiteral("Итог"), {8, 236, 284, 40});

    // Grid ceiling.
    QWidget* grid = Notebook->widget(4);
    Image4 = picture(grid, "Image4", {0, 0, 81, 95});
    // The caption is the tab set's entry 4, so the tab and the heading show the same text.
    Label25 = heading(grid, "Label25", texts::kTabCaptions[4], 88, 4);
    label(grid, "", QStringLiteral("Параметры помещения, м"), 96, 24);
    Edit12 = sizeRow(grid, "Edit12", QStringLiteral("а"), 44);
    Edit13 = sizeRow(grid, "Edit13", QStringLiteral("b"), 70);
    auto* shape = new QGroupBox(QStringLiteral("Потолок"), grid);
    shape->setGeometry(8, 100, 190, 66);
    RadioButton5 =
        named(new QRadioButton(QStringLiteral("Правильной формы"), shape), "RadioButton5");
    RadioButton5->setGeometry(8, 20, 178, 20);
    // RadioButton6 is what the grid calculation and the drawing job read as irregular;
    // RadioButton5 is only its opposite.
    RadioButton6 =
        named(new QRadioButton(QStringLiteral("Неправильной формы"), shape), "RadioButton6");
    RadioButton6->setGeometry(8, 42, 178, 20);
    Image13 = picture(grid, "Image13", {258, 100, 32, 32}, QStringLiteral("Настройки"));
    AdvGlowButton1 = glow(grid, "AdvGlowButton1", QStringLiteral("Итог"), {8, 236, 284, 40});

    // Result.
    QWidget* result = Notebook1->widget(1);
    Label28 = heading(result, "Label28", QStringLiteral("Итог"), 8, 4);
    // Filled by publishResult after each calculation and by reloadResultPage after printing.
    Memo2 = memo(result, "Memo2", {4, 28, 292, 214});
    // Every report is longer than the box. With the bar always there, the first report is
    // laid out and painted once, instead of again when a bar appears beside it.
    Memo2->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // A picture button: the printer, no caption.
    AdvGlowButton2 = glow(result, "AdvGlowButton2", QString(), {4, 248, 44, 34});
    AdvGlowButton2->setToolTip(QStringLiteral("Распечатать"));
    // The icon, set in loadHiddenPagePictures, is 32 square inside the 44 by 34 button.
    AdvGlowButton2->setIconSize(QSize(32, 32));
    Image24 = picture(result, "Image24", {222, 249, 32, 32}, QStringLiteral("Вышла новая версия"));
    Image25 =
        picture(result, "Image25", {262, 249, 32, 32}, QStringLiteral("Стоимость материалов"));

    // Guide.
    QWidget* guide = Notebook1->widget(2);
    Label30 =
        heading(guide, "Label30", QStringLiteral("Руководство по работе с программой:"), 8, 4);
    WebBrowser1 = named(new QTextBrowser(guide), "WebBrowser1");
    WebBrowser1->setGeometry(4, 24, 292, 176);
    // Clicked links load into this box itself.
    WebBrowser1->setOpenLinks(true);
    Image9 = picture(guide, "Image9", {4, 206, 48, 48},
                     QStringLiteral("Настройка стоимости материалов"));
    // The two caption-less radio buttons share the guide page as parent and so exclude each other;
    // each stands beside one of the fields Edit5 and Edit6.
    RadioButton3 = named(new QRadioButton(guide), "RadioButton3");
    RadioButton3->setGeometry(62, 206, 20, 22);
    RadioButton4 = named(new QRadioButton(guide), "RadioButton4");
    RadioButton4->setGeometry(62, 232, 20, 22);
    Edit5 = edit(guide, "Edit5", 84, 206, 110);
    Edit6 = edit(guide, "Edit6", 84, 232, 110);
    // The casts give the braced list one element type, QWidget*, so all four controls get the same
    // hint in one loop.
    for (QWidget* w : {static_cast<QWidget*>(RadioButton3), static_cast<QWidget*>(RadioButton4),
                       static_cast<QWidget*>(Edit5), static_cast<QWidget*>(Edit6)}) {
        w->setToolTip(QStringLiteral("Валюта расчетов"));
    }
    CheckBox3 = named(new QCheckBox(QStringLiteral("графика /схема/"), guide), "CheckBox3");
    CheckBox3->setGeometry(4, 260, 140, 22);
    CheckBox3->setToolTip(QStringLiteral("Показывать окно схем"));
    CheckBox4 = named(new QCheckBox(QStringLiteral("чертеж"), guide), "CheckBox4");
    CheckBox4->setGeometry(160, 260, 120, 22);
    CheckBox4->setToolTip(QStringLiteral("Показывать окно чертежей"));

    // Contact.
    QWidget* contact = Notebook1->widget(3);
    Label24 = heading(contact, "Label24", QStringLiteral("Связаться с автором -"), 8, 4);
    Memo4 = memo(contact, "Memo4", {4, 28, 292, 252});

    // Settings help.
    QWidget* settingsHelp = Notebook1->widget(4);
    Label31 = heading(settingsHelp, "Label31", QStringLiteral("Настройки программы"), 8, 4);
    Memo5 = memo(settingsHelp, "Memo5", {4, 28, 292, 212});
    Image27 = picture(settingsHelp, "Image27", {8, 248, 32, 32}, QStringLiteral("Настройки"));
    Image26 =
        picture(settingsHelp, "Image26", {52, 248, 32, 32}, QStringLiteral("Настройки стоимости"));

    // Designed states: the first profile spacing, a regular grid ceiling, the room's "краб"
    // ticked while the ceiling's is not.
    RadioButton1->setChecked(true);
    // Ticking RadioButton5 leaves RadioButton6 clear, so the grid calculation gets no irregular
    // shape until the user picks it.
    RadioButton5->setChecked(true);
    // CheckBox2 stays as constructed, unticked.
    CheckBox1->setChecked(true);
}

namespace {

// What the window shows at start: the frame, the title pictures, the first two tabs' pictures
// and the estimate page's; the other pages' pictures follow with loadHiddenPages().
constexpr struct {
    // A pointer to member rather than to a control: the table can be constexpr before any control
    // exists, and loadPictures resolves each entry against this.
    PictureLabel* TForm1::*control;
    const char* file;
} kStartPictures[] = {
    {&TForm1::Image16, "picture/title.png"},      {&TForm1::Image17, "picture/frame_right.png"},
    {&TForm1::Image18, "picture/frame_left.png"}, {&TForm1::Image19, "picture/frame_bottom.png"},
    {&TForm1::Image21, "picture/home.png"},       {&TForm1::Image28, "picture/telegram.png"},
    {&TForm1::Image22, "picture/minimize.png"},   {&TForm1::Image20, "picture/close.png"},
    {&TForm1::Image8, "picture/reset.png"},
};
// Only tabs 0 and 1 have start pictures, set by index in this order.
constexpr const char* kStartTabPictures[] = {"picture/tab0.png", "picture/tab1.png"};

}  // namespace

// Lists the same paths, built the same way through programFile, that loadPictures later takes from
// the preloaded set. The two must agree, or take() is asked for a path that was never preloaded.
QStringList TForm1::startPicturePaths() const {
    QStringList paths;
    for (const auto& entry : kStartPictures)
        paths << programFile(QLatin1String(entry.file));
    for (const char* file : kStartTabPictures)
        paths << programFile(QLatin1String(file));
    return paths;
}

void TForm1::loadPictures() {
    // startPictures_ must be filled before this runs; it is released at the end, so one preload
    // serves one call.
    PicturesAhead& pictures = *startPictures_;
    for (const auto& entry : kStartPictures)
        (this->*entry.control)->showPicture(pictures.take(programFile(QLatin1String(entry.file))));
    int tab = 0;
    for (const char* file : kStartTabPictures)
        AdvOfficeTabSet->setTabPicture(tab++, pictures.take(programFile(QLatin1String(file))));
    // Releases the preloaded set, including any picture no entry took.
    startPictures_.reset();
    // The frame pictures sit under the title label and the link pictures.
    Image16->lower();
    Label32->raise();
}

void TForm1::loadHiddenPagePictures() {
    // Not constexpr: the table copies the current control pointers, so this must run after
    // createHiddenPages has made them. These pictures load straight from the program folder rather
    // than from the preload, and several controls load the same file.
    const struct {
        PictureLabel* control;
        const char* file;
    } kPictures[] = {
        {Image1, "picture/s_.jpg"},          {Image2, "picture/s_.jpg"},
        {Image3, "picture/s_.jpg"},          {Image4, "picture/s_.jpg"},
        {Image9, "picture/c_.jpg"},          {Image10, "picture/gear_green.png"},
        {Image11, "picture/gear_green.png"}, {Image12, "picture/gear_green.png"},
        {Image13, "picture/gear_green.png"}, {Image27, "picture/gear_green.png"},
        {Image26, "picture/gear_brown.png"}, {Image14, "picture/openings.png"},
        {Image15, "picture/thanks.png"},     {Image24, "picture/new_version.png"},
        {Image25, "picture/price_list.png"},
    };
    for (const auto& entry : kPictures)
        entry.control->loadPicture(programFile(entry.file));
    // The print button's picture is an icon, not a PictureLabel, so it is set outside the table.
    AdvGlowButton2->setIcon(QIcon(programFile(QStringLiteral("picture/print.png"))));
}

}  // namespace kvarvin
