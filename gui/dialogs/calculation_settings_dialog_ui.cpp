// The calculation settings dialog's controls: where each one sits, its caption and its hint.
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QSpinBox>
#include <limits>

#include "gui/dialogs/calculation_settings_dialog.h"
#include "gui/dialogs/dialog_parts.h"
#include "gui/widgets.h"

namespace kvarvin {
namespace {

using namespace dialog_parts;

// One row per label. The pointer to member names the TForm6 field that receives the made label.
// isHeading chooses heading() (bold, ink-coloured) over label(), and `at` is the top-left corner,
// with the label then sized to its text.
struct Caption {
    QLabel* TForm6::*member;
    const char* name;
    const char* text;
    QPoint at;
    bool isHeading;
};

// Left column: the sheet, the profiles, the ceiling's offcuts. Right column: the theme, the
// hanger spacing and what the drawing leaves out.
const Caption kCaptions[] = {
    {&TForm6::Label1, "Label1", "Размер листа гипсокартона:", {10, 38}, true},
    {&TForm6::Label2, "Label2", "См", {64, 64}, false},
    {&TForm6::Label3, "Label3", "См", {150, 64}, false},
    {&TForm6::Label4, "Label4", "Профиль cd 60 и ud 27 (длина):", {10, 114}, true},
    {&TForm6::Label8, "Label8", "Потолок из Гипсокартона:", {10, 204}, true},
    {&TForm6::Label9, "Label9", "Считать обрезками:", {10, 254}, false},
    {&TForm6::Label10, "Label10", "Сантиметров", {170, 254}, false},
    {&TForm6::Label5, "Label5", "Расстояние между подвесами 'es':", {240, 132}, true},
    {&TForm6::Label6, "Label6", "потолок (см)", {296, 158}, false},
    {&TForm6::Label7, "Label7", "стены (см)", {296, 184}, false},
};

// One row per line edit. designedText is shown only until showSettings writes the stored setting,
// except in Edit2, which showSettings never writes.
struct Field {
    QLineEdit* TForm6::*member;
    const char* name;
    const char* designedText;
    QRect place;
};

// Edit2 keeps its "120" for good: it has no setting and is made read-only below.
const Field kFields[] = {
    {&TForm6::Edit1, "Edit1", "250", {10, 60, 50, 21}},
    {&TForm6::Edit2, "Edit2", "120", {96, 60, 50, 21}},
    {&TForm6::Edit3, "Edit3", "50", {240, 154, 50, 21}},
    {&TForm6::Edit4, "Edit4", "57", {240, 180, 50, 21}},
};

// One row per check box. An empty hint gives the box no tooltip.
struct Box {
    QCheckBox* TForm6::*member;
    const char* name;
    const char* caption;
    const char* hint;
    QPoint at;  // in the dialog, or in its group for the boxes inside one
};

const Box kBoxes[] = {
    {&TForm6::CheckBox1,
     "CheckBox1",
     "Округлять листы в смете",
     "При составлении сметы округлять количество листов",
     {10, 88}},
    {&TForm6::CheckBox9, "CheckBox9", "Показывать обрезки", "", {10, 226}},
};

// The theme boxes, theme 1 to 5, inside their frame.
const Box kThemeBoxes[] = {
    {&TForm6::CheckBox2, "CheckBox2", "Клён", "", {10, 18}},
    {&TForm6::CheckBox3, "CheckBox3", "Стандарт", "", {10, 38}},
    {&TForm6::CheckBox4, "CheckBox4", "Канада", "", {10, 58}},
    {&TForm6::CheckBox5, "CheckBox5", "Лайм", "", {110, 18}},
    {&TForm6::CheckBox6, "CheckBox6", "Футбол", "", {110, 38}},
};

// These boxes tick things off the drawing. The "®" caption is a single sign, so the hint is what
// tells the user what the box removes.
const Box kDrawingBoxes[] = {
    {&TForm6::CheckBox7, "CheckBox7", "®", "Рекламные блоки", {10, 20}},
    {&TForm6::CheckBox8, "CheckBox8", "Кнопки", "Кнопки на чертеже", {70, 20}},
};

// One row per radio button. There is no hint, so the caption alone explains each profile length
// mode.
struct Radio {
    QRadioButton* TForm6::*member;
    const char* name;
    const char* caption;
    QPoint at;
};

// RadioButton1 to RadioButton3 stand for profileLengthMode 1 to 3. They stack downwards 20 pixels
// apart, starting at y = 136.
const Radio kProfileLengths[] = {
    {&TForm6::RadioButton1, "RadioButton1", "3 и 4 метра", {10, 136}},
    {&TForm6::RadioButton2, "RadioButton2", "только 3 метра", {10, 156}},
    {&TForm6::RadioButton3, "RadioButton3", "только 4 метра", {10, 176}},
};

// Controls later created with this group as their parent take their `at` relative to the group,
// not the dialog.
QGroupBox* frame(QWidget* parent, const char* name, const QString& title, QRect place) {
    auto* group = named(new QGroupBox(title, parent), name);
    group->setGeometry(place);
    return group;
}

}  // namespace

// Must run before FormCreate, showSettings and connectControls, which all dereference the members
// set here. Every position is absolute in the fixed kWidth by kHeight dialog.
void TForm6::createUi() {
    Image1 = topStrip(this, "Image1", 33);
    Image2 = bottomStrip(this, "Image2", 32);

    for (const Caption& c : kCaptions) {
        const QString text = QString::fromUtf8(c.text);
        this->*c.member =
            c.isHeading ? heading(this, c.name, text, c.at) : label(this, c.name, text, c.at);
    }
    for (const Field& f : kFields)
        this->*f.member = field(this, f.name, QString::fromUtf8(f.designedText), f.place);
    // The sheet width shows only its designed value and cannot be typed in.
    Edit2->setReadOnly(true);

    RadioGroup1 = frame(this, "RadioGroup1", QStringLiteral(" Выбор темы "), {240, 36, 221, 86});
    RadioGroup2 = frame(this, "RadioGroup2", QStringLiteral("Отключить"), {240, 208, 221, 46});
    // A generic lambda, so one loop serves arrays of different lengths. The parent passed in
    // decides whether b.at counts from the dialog or from a group.
    const auto addBoxes = [this](QWidget* parent, const auto& boxes) {
        for (const Box& b : boxes) {
            auto* box = named(new QCheckBox(QString::fromUtf8(b.caption), parent), b.name);
            box->move(b.at);
            box->adjustSize();  // a click beside the caption does not tick the box
            box->setToolTip(QString::fromUtf8(b.hint));
            this->*b.member = box;
        }
    };
    addBoxes(this, kBoxes);
    addBoxes(RadioGroup1, kThemeBoxes);
    addBoxes(RadioGroup2, kDrawingBoxes);

    for (const Radio& r : kProfileLengths) {
        auto* radio = named(new QRadioButton(QString::fromUtf8(r.caption), this), r.name);
        radio->move(r.at);
        radio->adjustSize();
        this->*r.member = radio;
    }
    // This is the designed choice, which showSettings leaves in place when profileLengthMode is
    // outside 1 to 3.
    RadioButton1->setChecked(true);

    // The offcut size is shown and kept in the field only.
    SpinEdit1 = named(new QSpinBox(this), "SpinEdit1");
    SpinEdit1->setGeometry(114, 250, 50, 22);
    // The full int range means neither typing nor setValue is ever clamped. No setting is
    // connected to this box.
    SpinEdit1->setRange(std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
    SpinEdit1->setValue(50);
    SpinEdit1->setToolTip(QStringLiteral("И меньше"));

    // okButton names the button "Button1" itself, so Button1 is set here and connectControls can
    // connect its clicked signal.
    Button1 = okButton(this, QStringLiteral("Ок"), {386, 286, 75, 26});
}

}  // namespace kvarvin
