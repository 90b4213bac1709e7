// The price list window's controls: where each one sits, its caption and its hint.
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPainterPath>

#include "gui/price_list_window.h"
#include "gui/widgets.h"

namespace kvarvin {
namespace {

namespace texts = price_list_window_texts;

// kInk colours the captions, headings and icon outlines; kUnitInk is the softer colour of the unit
// labels.
const QColor kInk(0x1D, 0x2F, 0x66);
const QColor kUnitInk(0x4A, 0x55, 0x70);

// The two columns of fields, top to bottom, by record.
constexpr int kLeftColumn[] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 20, 21};
// The two columns hold 12 and 11 records, which together cover records 1 to 23 once each.
constexpr int kRightColumn[] = {11, 12, 13, 14, 15, 16, 17, 18, 19, 22, 23};
// A row's y is its column's top plus row × 32. For example, record 21 is row 11 on the left, so it
// sits at 32 + 11 × 32 = 384, and record 23 is row 10 on the right, so it sits at 64 + 10 × 32 =
// 384.
constexpr int kRowStep = 32;
constexpr int kLeftTop = 32;
constexpr int kRightTop = 64;
// Left column: caption | field | unit. Right column: field | caption.
constexpr QRect kLeftCaption{2, -4, 57, 30};
// Every rectangle here is relative to the row's y. Each caption starts 4 pixels higher and is 30
// tall, so its text centres on the 22-pixel field.
constexpr QRect kLeftField{61, 0, 70, 22};
constexpr QPoint kUnit{135, 4};
constexpr QRect kRightField{200, 0, 66, 22};
constexpr QRect kRightCaption{270, -4, 86, 30};

// Indexed by field number minus one, so addRow can set the public EditN member that matches a
// material's field number, which differs from its record.
QLineEdit* TForm2::*const kEditMembers[] = {
    &TForm2::Edit1,  &TForm2::Edit2,  &TForm2::Edit3,  &TForm2::Edit4,  &TForm2::Edit5,
    &TForm2::Edit6,  &TForm2::Edit7,  &TForm2::Edit8,  &TForm2::Edit9,  &TForm2::Edit10,
    &TForm2::Edit11, &TForm2::Edit12, &TForm2::Edit13, &TForm2::Edit14, &TForm2::Edit15,
    &TForm2::Edit16, &TForm2::Edit17, &TForm2::Edit18, &TForm2::Edit19, &TForm2::Edit20,
    &TForm2::Edit21, &TForm2::Edit22, &TForm2::Edit23,
};

// Gives a label the 11-point, non-bold look and wraps long captions over two lines inside place.
QLabel* smallLabel(QWidget* parent, const QString& name, const QString& text, QRect place,
                   Qt::Alignment alignment, const QColor& color = kInk) {
    auto* l = named(new QLabel(parent), name);
    l->setTextFormat(Qt::PlainText);  // captions keep their blanks
    l->setText(text);
    setLabelLook(l, 11, false, color);
    l->setWordWrap(true);
    l->setAlignment(alignment);
    l->setGeometry(place);
    return l;
}

// Records count from 1 but the table from 0; a record outside 1 to 23 makes at() throw
// std::out_of_range.
const PricedMaterial& material(int record) {
    return kPricedMaterials.at(record - 1);
}

// The small picture button: a stack of boards with a list of their names beside it.
QPixmap materialsIcon(QSize size) {
    QPixmap icon(size);
    icon.fill(Qt::transparent);
    QPainter p(&icon);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF frame = QRectF(icon.rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    QLinearGradient back(frame.topLeft(), frame.bottomLeft());
    back.setColorAt(0, QColor(0xFF, 0xFF, 0xFF));
    back.setColorAt(1, QColor(0xC9, 0xD6, 0xF6));
    p.setPen(QPen(kInk.lighter(150), 1));
    p.setBrush(back);
    p.drawRoundedRect(frame, 5, 5);
    p.setPen(QPen(QColor(0x96, 0xA0, 0xB8), 0.8));
    // Three boards stacked upward 5 pixels apart, each one shaded darker than the one below it.
    for (int i = 0; i < 3; ++i) {
        p.setBrush(QColor(0xEE, 0xF0, 0xF5).darker(100 + 6 * i));
        p.drawRect(QRectF(4.5, 21.5 - 5.0 * i, 12, 4));
    }
    p.setPen(QPen(kInk, 1.6, Qt::SolidLine, Qt::RoundCap));
    for (int i = 0; i < 4; ++i) {
        const qreal y = 7.5 + 5.5 * i;
        p.drawPoint(QPointF(20, y));
        p.drawLine(QPointF(23, y), QPointF(i % 2 ? 26 : 28, y));
    }
    return icon;
}

}  // namespace

void TForm2::createUi() {
    // Found by name among the window's direct children; findChild gives nullptr if there is none.
    TitleRow = findChild<QLabel*>(QStringLiteral("TitleRow"), Qt::FindDirectChildrenOnly);

    // The currency boxes sit on the title row, where the window's name leaves room.
    CheckBox1 =
        named(new QCheckBox(texts::kFirstCurrencyDesignCaption, this), QStringLiteral("CheckBox1"));
    CheckBox2 = named(new QCheckBox(texts::kSecondCurrencyDesignCaption, this),
                      QStringLiteral("CheckBox2"));
    // The boxes sit on the title row, so their text is set white and the cursor shows that they
    // can be clicked.
    for (QCheckBox* box : {CheckBox1, CheckBox2}) {
        QPalette pal = box->palette();
        pal.setColor(QPalette::WindowText, Qt::white);
        box->setPalette(pal);
        box->setCursor(Qt::PointingHandCursor);
    }
    CheckBox1->setGeometry(262, 3, 120, 20);
    CheckBox2->setGeometry(392, 3, 120, 20);

    // Each row is registered twice: in fields_ by record, for the price code, and in EditN by
    // field number. Its caption and unit label are named after the field. Materials whose unit is
    // None get no unit label, so units_ keeps nullptr for them.
    const auto addRow = [this](int record, int y, bool left) {
        const PricedMaterial& m = material(record);
        const QString field = QStringLiteral("Edit%1").arg(m.field);
        auto* edit = named(new QLineEdit(this), field);
        edit->setGeometry((left ? kLeftField : kRightField).translated(0, y));
        fields_[record] = edit;
        this->*kEditMembers[m.field - 1] = edit;
        captions_[record] =
            smallLabel(this, field + QStringLiteral("Caption"), QString::fromUtf8(m.caption),
                       (left ? kLeftCaption : kRightCaption).translated(0, y),
                       (left ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter);
        if (m.unit != PriceUnit::None) {
            units_[record] = smallLabel(this, field + QStringLiteral("Unit"),
                                        QString::fromUtf8(priceUnitText(m.unit)),
                                        QRect(kUnit + QPoint(0, y), QSize(62, 16)),
                                        Qt::AlignLeft | Qt::AlignVCenter, kUnitInk);
            // Unit texts stay on one line within their 62-pixel box.
            units_[record]->setWordWrap(false);
        }
    };
    // Created column by column, so Tab walks down the left column and then the right one.
    for (int row = 0; row < int(std::size(kLeftColumn)); ++row)
        addRow(kLeftColumn[row], kLeftTop + row * kRowStep, true);
    ArmstrongHeading =
        named(new QLabel(texts::kArmstrongHeading, this), QStringLiteral("ArmstrongHeading"));
    setLabelLook(ArmstrongHeading, 13, true, kInk);
    // Lined up with the right-hand fields and placed above their first row at y 64.
    ArmstrongHeading->move(kRightField.x(), 38);
    for (int row = 0; row < int(std::size(kRightColumn)); ++row)
        addRow(kRightColumn[row], kRightTop + row * kRowStep, false);

    ProductTitle = named(new QLabel(texts::kProductTitle, this), QStringLiteral("ProductTitle"));
    setLabelLook(ProductTitle, 15, true, kInk);
    ProductTitle->setAlignment(Qt::AlignCenter);
    ProductTitle->setGeometry(360, 27, 250, 20);
    Image1 = named(new PictureLabel(this), QStringLiteral("Image1"));
    // Sits right under the product title, which covers y 27 to 47.
    Image1->setGeometry(360, 47, 250, 250);
    Image1->setClickable(texts::kMaterialsHint);

    SaveNote = named(new QLabel(texts::kSaveNote, this), QStringLiteral("SaveNote"));
    setLabelLook(SaveNote, 12, false, kInk);
    SaveNote->move(372, 312);
    Button1 = named(new GlowButton(texts::kSaveCaption, QColor(0xF4, 0xFF, 0xF2),
                                   QColor(0xA9, 0xE2, 0x9E), this),
                    QStringLiteral("Button1"));
    Button1->setToolTip(texts::kSaveHint);
    Button1->setGeometry(372, 336, 180, 34);
    MaterialsButton = named(new PictureLabel(this), QStringLiteral("MaterialsButton"));
    MaterialsButton->setGeometry(566, 337, 32, 32);
    // The icon's drawing coordinates assume this 32 by 32 size.
    MaterialsButton->setPixmap(materialsIcon({32, 32}));
    MaterialsButton->setClickable(texts::kMaterialNamesHint);
}

}  // namespace kvarvin
