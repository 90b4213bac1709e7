#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace kvarvin {

// Window and door of the wall, in metres.
struct OpeningSizes {
    double windowWidth = 2.1;
    double windowHeight = 1.45;
    double windowSill = 0.7;
    double windowOffset = 0.45;
    double doorWidth = 0.9;
    double doorHeight = 2.1;
    double doorBottom = 0.02;
    double doorOffset = 0.45;
};

// Every user setting; a default-constructed record holds the designed defaults.
// Colours are 0x00BBGGRR (red byte lowest). Texts are UTF-8.
struct ProgramSettings {
    std::string mainCaption;
    std::uint32_t mainColor = 16503236;
    // Nothing means the designed look of the control.
    std::optional<std::int32_t> subtractButtonColor;
    std::optional<std::int32_t> addButtonColor;
    std::optional<std::int32_t> tabBackgroundColor;
    bool useFirstCurrency = true;
    bool showSchemeWindow = true;
    bool showDrawingWindow = true;
    std::int32_t sheetLengthCm = 250;
    std::int32_t profileLengthMode = 1;
    std::int32_t ceilingHangerStepCm = 50;
    std::int32_t wallHangerStepCm = 57;
    std::int32_t gridHangerStepCm = 120;
    std::int32_t gridMainProfileLengthCm = 370;
    std::int32_t roundSheetsInEstimate = 0;
    OpeningSizes openings;
    std::int32_t theme = 0;
    std::string currencyName1 = "рос руб";
    std::string currencyName2 = "укр грн";
    std::int32_t hideAdBlocks = 0;
    std::int32_t hideDrawingButtons = 0;
    std::int32_t showOffcuts = 0;
};

// Currency names hold at most this many one-byte characters.
inline constexpr std::size_t kCurrencyNameLength = 10;

}  // namespace kvarvin
