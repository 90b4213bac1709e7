#include "gui/price_list_window.h"

#include <QCheckBox>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <cmath>
#include <exception>

#include "core/error.h"
#include "core/number_text.h"
#include "core/program_settings.h"
#include "drawing/file_names.h"
#include "gui/platform_services.h"
#include "gui/widgets.h"

namespace kvarvin {

namespace texts = price_list_window_texts;

TForm2::TForm2(ProgramSettings& settings, const std::filesystem::path& programFolder,
               PlatformServices& platform)
    : SecondaryWindow(QStringLiteral("Form2"), texts::kTitle, QSize(kWidth, kHeight), platform),
      settings_(settings),
      programFolder_(programFolder) {
    setWindowOpacity(235.0 / 255.0);
}

void TForm2::createContent() {
    createUi();
    connectControls();
    FormCreate();
}

void TForm2::connectControls() {
    connect(CheckBox1, &QCheckBox::clicked, this,
            [this] { CheckBoxClick(CheckBox1, CheckBox2, settings_.currencyName1); });
    connect(CheckBox2, &QCheckBox::clicked, this,
            [this] { CheckBoxClick(CheckBox2, CheckBox1, settings_.currencyName2); });
    connect(Button1, &QPushButton::clicked, this, &TForm2::Button1Click);
    connect(Image1, &PictureLabel::clicked, this, &TForm2::openMaterialsPage);
    connect(MaterialsButton, &PictureLabel::clicked, this, &TForm2::openMaterialsPage);
}

// The first currency is the one shown first. A price list that cannot be read leaves the
// fields empty and is reported when the user opens the window, not in the middle of start-up.
void TForm2::FormCreate() {
    CheckBox1->setChecked(true);
    CheckBox2->setChecked(false);
    setUnitLabels(settings_.currencyName1);
    try {
        LoadPrices();
    } catch (const std::exception&) {
        // pricesLoaded_ stays false: the next opening reads the file again and says why not.
    }
}

void TForm2::showEvent(QShowEvent* event) {
    SecondaryWindow::showEvent(event);
    FormActivate();
    if (!pricesLoaded_) {
        // After the window is up, so that the error box does not open inside the showing.
        QMetaObject::invokeMethod(
            this,
            [this] {
                if (!pricesLoaded_)
                    runHandler(platform(), [this] { LoadPrices(); });
            },
            Qt::QueuedConnection);
    }
}

// The currency names may have changed on the main window while this one stayed open.
void TForm2::changeEvent(QEvent* event) {
    SecondaryWindow::changeEvent(event);
    if (!isVisible())
        return;
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        FormActivate();
}

// A missing picture leaves the picture empty; the captions are brought up to date regardless.
void TForm2::FormActivate() {
    Image1->loadPicture(qtFilePath(programFolder_ / texts::kPicturePath.toStdString()));
    CheckBox1->setText(QString::fromStdString(settings_.currencyName1));
    CheckBox2->setText(QString::fromStdString(settings_.currencyName2));
    if (CheckBox2->isChecked())
        setUnitLabels(settings_.currencyName2);
    if (CheckBox1->isChecked())
        setUnitLabels(settings_.currencyName1);
}

// Shows the prices of the currency whose box is on; with both off the fields keep their texts.
// The whole list is read before any field changes.
void TForm2::LoadPrices() {
    const bool first = CheckBox1->isChecked();
    if (!first && !CheckBox2->isChecked())
        return;
    const PriceList list = readPriceList(programFolder_);
    for (const PricedMaterial& m : kPricedMaterials) {
        const double price = priceIn(list[m.record], first);
        fields_[m.record]->setText(std::isfinite(price) ? QString::fromStdString(priceText(price))
                                                        : QString());
    }
    // A price that is not a number is left empty for the user to type again; until the file is
    // mended every opening says so.
    if (const auto damaged = nonFinitePrices(list, first); !damaged.empty()) {
        throw Error(damagedPricesMessage(kPriceListFileName, damaged) +
                    "\nВведите эти цены и нажмите «Сохранить».");
    }
    pricesLoaded_ = true;
}

// "Сохранить": every field is read before the file is touched, so a text that is not a number,
// or a price beyond the limit, stops the save with the price list as it was.
void TForm2::Button1Click() {
    runHandler(platform(), [this] {
        platform().click();
        if (!CheckBox1->isChecked() && !CheckBox2->isChecked())
            return;
        std::array<double, kPricedMaterialCount + 1> prices{};
        for (const PricedMaterial& m : kPricedMaterials) {
            const std::string text = fields_[m.record]->text().toStdString();
            prices[m.record] = parseMeasurementText(text);
            // A price beyond the limit would make costs that overflow the estimate.
            if (const auto refusal = priceRefusal(prices[m.record], m.caption, text))
                throw Error(*refusal);
        }
        if (CheckBox2->isChecked())
            writePriceColumn(programFolder_, false, prices);
        if (CheckBox1->isChecked())
            writePriceColumn(programFolder_, true, prices);
    });
}

// Turning a box on turns the other off and shows its prices; either way the unit labels name
// the clicked box's currency.
void TForm2::CheckBoxClick(QCheckBox* clicked, QCheckBox* other, const std::string& currencyName) {
    setUnitLabels(currencyName);
    if (!clicked->isChecked())
        return;
    other->setChecked(false);
    runHandler(platform(), [this] { LoadPrices(); });
}

void TForm2::setUnitLabels(const std::string& currencyName) {
    const QString name = QString::fromStdString(currencyName);
    for (const PricedMaterial& m : kPricedMaterials) {
        if (m.unit == PriceUnit::CurrencyName)
            units_[m.record]->setText(name);
    }
}

void TForm2::openMaterialsPage() {
    runHandler(platform(), [this] {
        platform().click();
        platform().openAddress(texts::kMaterialsAddress);
    });
}

}  // namespace kvarvin
