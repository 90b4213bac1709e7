/*
 * Reads a PDF back as text by running pdftotext twice. The -bbox run gives each page's size and
 * each word's box, collected page by page in document order. The -layout run gives the lines,
 * split into pages at form feeds and stored in simplified form. runForOutput runs each shell
 * command, and simplified is also used by the tests to compare expected lines with what readPdf
 * stored.
 */
#pragma once

// Reads a PDF back the way a person would read the paper: the text of each page, through
// pdftotext from poppler-utils.
#include <cstdio>
#include <filesystem>
#include <regex>
#include <string>
#include <vector>

namespace kvarvin {

struct PdfWord {
    double xMin, yMin, xMax, yMax;  // points from the page's top left
    std::string text;
};

struct PdfPage {
    double width = 0, height = 0;    // points
    std::vector<std::string> lines;  // non-blank lines, runs of blanks made one space
    std::vector<PdfWord> words;
};

// Returns the command's standard output, or an empty string if the pipe cannot be opened; the exit
// status is not used.
inline std::string runForOutput(const std::string& command) {
    std::string out;
    if (std::FILE* pipe = ::popen(command.c_str(), "r")) {
        char buffer[4096];
        std::size_t n;
        while ((n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0)
            out.append(buffer, n);
        ::pclose(pipe);
    }
    return out;
}

// Runs of spaces, tabs and carriage returns become one space, with none at either end; for
// example, "  a \t b\r" gives "a b".
inline std::string simplified(const std::string& line) {
    std::string out;
    for (char c : line) {
        if (c == ' ' || c == '\t' || c == '\r') {
            if (!out.empty() && out.back() != ' ')
                out += ' ';
        } else {
            out += c;
        }
    }
    while (!out.empty() && out.back() == ' ')
        out.pop_back();
    return out;
}

// &amp; is replaced last, so an escaped "&amp;lt;" comes out as "&lt;" and not "<".
inline std::string xmlText(std::string text) {
    const std::pair<const char*, const char*> entities[] = {
        {"&lt;", "<"}, {"&gt;", ">"}, {"&quot;", "\""}, {"&apos;", "'"}, {"&amp;", "&"}};
    for (const auto& [entity, plain] : entities) {
        for (std::size_t at; (at = text.find(entity)) != std::string::npos;)
            text.replace(at, std::string(entity).size(), plain);
    }
    return text;
}

// The pages of the PDF; empty when pdftotext cannot read it.
inline std::vector<PdfPage> readPdf(const std::filesystem::path& pdf) {
    const std::string quoted = "'" + pdf.string() + "'";
    std::vector<PdfPage> pages;
    const std::string boxes =
        runForOutput("pdftotext -bbox -enc UTF-8 " + quoted + " - 2>/dev/null");
    const std::regex pageRe(R"re(<page width="([0-9.]+)" height="([0-9.]+)">)re");
    const std::regex wordRe(
        R"re(<word xMin="([0-9.]+)" yMin="([0-9.]+)" xMax="([0-9.]+)" yMax="([0-9.]+)">([^<]*)</word>)re");
    // pageRe and wordRe take the numbers apart; anyRe walks page and word tags in document order,
    // so each word goes to the last page seen.
    const std::regex anyRe(R"re(<page [^>]*>|<word [^>]*>[^<]*</word>)re");
    for (auto it = std::sregex_iterator(boxes.begin(), boxes.end(), anyRe);
         it != std::sregex_iterator(); ++it) {
        const std::string tag = it->str();
        std::smatch m;
        if (std::regex_match(tag, m, pageRe)) {
            pages.push_back({std::stod(m[1]), std::stod(m[2]), {}, {}});
        } else if (std::regex_match(tag, m, wordRe) && !pages.empty()) {
            pages.back().words.push_back({std::stod(m[1]), std::stod(m[2]), std::stod(m[3]),
                                          std::stod(m[4]), xmlText(m[5])});
        }
    }
    const std::string text =
        runForOutput("pdftotext -layout -enc UTF-8 " + quoted + " - 2>/dev/null");
    // -layout output separates pages with form feeds, so each \f moves on to the next page -bbox
    // found; text past the last known page is ignored.
    std::size_t page = 0, start = 0;
    while (start < text.size() && page < pages.size()) {
        const std::size_t end = text.find_first_of("\n\f", start);
        // When no newline or form feed is left, end is npos and substr takes the rest of the text.
        const std::string line = simplified(text.substr(start, end - start));
        if (!line.empty())
            pages[page].lines.push_back(line);
        if (end == std::string::npos)
            break;
        if (text[end] == '\f')
            ++page;
        start = end + 1;
    }
    return pages;
}

// Every line of every page, in order.
inline std::vector<std::string> pdfLines(const std::vector<PdfPage>& pages) {
    std::vector<std::string> lines;
    for (const auto& page : pages)
        lines.insert(lines.end(), page.lines.begin(), page.lines.end());
    return lines;
}

}  // namespace kvarvin
