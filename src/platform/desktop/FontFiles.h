#pragma once

#include "platform/draw/Fonts.h"

#include <map>
#include <memory>
#include <string>
#include <tuple>

/// The typefaces of the resource folder "Fonts".
class FontFiles final : public Fonts {
public:
    FontFiles();
    FontFiles(const FontFiles&) = delete;
    FontFiles& operator=(const FontFiles&) = delete;
    ~FontFiles() override;

    float Advance(Typeface typeface, char32_t letter, char32_t next) override;
    float CapitalHeight(Typeface typeface) override;
    Coverage Rasterize(Typeface typeface, char32_t letter, int pixelSize) override;

private:
    struct Opened;

    /// The file's bytes, read once.
    const std::string& Bytes(Typeface typeface);
    const Opened& Open(Typeface typeface, int pixelSize);

    /// Before the fonts opened over them, so that it goes after them.
    std::map<Typeface, std::string> files;
    std::map<std::pair<Typeface, int>, std::unique_ptr<Opened>> opened;
    std::map<std::tuple<Typeface, char32_t, char32_t>, float> advances;
};
