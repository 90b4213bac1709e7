#pragma once

#include <array>
#include <filesystem>
#include <string>

#include <QString>

#include "estimate/price_list_file.h"
#include "gui/secondary_window.h"

class QCheckBox;
class QLabel;
class QLineEdit;

namespace kvarvin {

// The window's own words, in one place.
namespace price_list_window_texts {
inline const QString kTitle = QStringLiteral("Стоимость стройматериалов");
inline const QString kProductTitle = QStringLiteral("Кварвин");
inline const QString kArmstrongHeading = QStringLiteral("Армстронг");
inline const QString kSaveNote = QStringLiteral("После редактирования Стоимости нажмите:");
inline const QString kSaveCaption = QStringLiteral("Сохранить");
inline const QString kSaveHint = QStringLiteral("Сохранить изменения");
inline const QString kMaterialNamesHint = QStringLiteral("Названия материалов");
inline const QString kMaterialsHint = QStringLiteral("Стройматериалы в программе Кварвин");
// The check box captions until the window first opens and shows the currency names.
inline const QString kFirstCurrencyDesignCaption = QStringLiteral("р.руб");
inline const QString kSecondCurrencyDesignCaption = QStringLiteral("грн");
// The page about the program and the materials it counts.
inline const QString kMaterialsAddress =
    QStringLiteral("https://www.kvarvin.ru/programma/materialy/");
// The picture beside the prices, relative to the program folder.
inline const QString kPicturePath = QStringLiteral("ruredevazuz/4_2.bmp");
}  // namespace price_list_window_texts

class GlowButton;
class PictureLabel;
struct ProgramSettings;

// The unit prices of the 23 priced materials, edited one currency at a time and kept in the
// price-list file, from which the estimate statement prices the estimate.
class TForm2 : public SecondaryWindow {
    Q_OBJECT
  public:
    // `settings` belongs to the main window; the currency names are read from it whenever the
    // window opens. `programFolder` holds the price-list file and the window's picture.
    TForm2(ProgramSettings& settings, const std::filesystem::path& programFolder,
           PlatformServices& platform);

    static constexpr int kWidth = 629;
    static constexpr int kHeight = 421;

    // The field, caption and unit label of a record (1-23); the unit label is nullptr for the
    // records that show none.
    QLineEdit* priceField(int record) const { return fields_.at(record); }
    QLabel* captionLabel(int record) const { return captions_.at(record); }
    QLabel* unitLabel(int record) const { return units_.at(record); }

  protected:
    void createContent() override;
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;

  private:
    void createUi();  // price_list_window_ui.cpp: every control, its place and caption
    void connectControls();
    void FormCreate();
    void FormActivate();
    void LoadPrices();
    void Button1Click();
    void CheckBoxClick(QCheckBox* clicked, QCheckBox* other, const std::string& currencyName);
    void setUnitLabels(const std::string& currencyName);
    void openMaterialsPage();

    ProgramSettings& settings_;
    std::filesystem::path programFolder_;
    // Whether the fields have shown the prices of the list at least once.
    bool pricesLoaded_ = false;
    // Indexed by record; element 0 unused.
    std::array<QLineEdit*, kPricedMaterialCount + 1> fields_{};
    std::array<QLabel*, kPricedMaterialCount + 1> captions_{};
    std::array<QLabel*, kPricedMaterialCount + 1> units_{};

  public:
    // Controls, named as the rest of the program and the tests know them. The fields are
    // numbered as the window has always numbered them, which is not the record order.
    QLineEdit *Edit1, *Edit2, *Edit3, *Edit4, *Edit5, *Edit6, *Edit7, *Edit8, *Edit9, *Edit10,
        *Edit11, *Edit12, *Edit13, *Edit14, *Edit15, *Edit16, *Edit17, *Edit18, *Edit19, *Edit20,
        *Edit21, *Edit22, *Edit23;
    QCheckBox* CheckBox1;           // first currency
    QCheckBox* CheckBox2;           // second currency
    GlowButton* Button1;            // "Сохранить"
    PictureLabel* Image1;           // the materials picture; a click opens their page
    PictureLabel* MaterialsButton;  // small picture button beside "Сохранить", same page
    QLabel* TitleRow;               // "Стоимость стройматериалов"
    QLabel* ProductTitle;           // "Кварвин"
    QLabel* ArmstrongHeading;       // "Армстронг", over the right column
    QLabel* SaveNote;  // "После редактирования Стоимости нажмите:"
};

}  // namespace kvarvin
