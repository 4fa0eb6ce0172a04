// Pane text from outside through the converter and the RTF engine: no scan may leave its text.
#include <algorithm>
#include <cstddef>
#include <string>
#include <string_view>

#include "checks.h"
#include "export/eq_field.h"
#include "export/notation_converter.h"
#include "export/rtf_document.h"
#include "export/rtf_engine.h"
#include "export/word_export.h"
#include "notation/notation_read.h"

namespace quad::fuzz {

// The input is cut at its first newline: the first part is taken as a card line, everything
// as the answer text and as a field code.
Verdict CheckExport(std::string_view input) {
    auto word = quad::MakeRtfWordApplication({});
    word->Documents().Add();
    const size_t cut = input.find('\n');
    quad::ConvertCardLine(*word, quad::ReadCardNotation(input.substr(0, cut)));
    word->Selection().TypeText("\r");
    quad::ConvertAnswers(*word, quad::ReadAnswerNotation(input));
    quad::AnswerLines lines(*word);
    // Every line of the input, as the answers pane would hold them.
    size_t index = 0;
    for (size_t start = 0; start < input.size(); ++index) {
        const size_t end = std::min(input.find('\n', start), input.size());
        lines.step(index, quad::ReadCardLine{.header = false, .pieces = quad::ReadAnswerNotation(input.substr(start, end - start))});
        start = end + 1;
    }
    lines.step(index, quad::ReadCardLine{});
    const quad::WordRange range = word->Selection().Range();
    word->Selection().Fields().Add(range, quad::kWordFieldEmpty, std::string(input), false);
    quad::RtfDocument document;
    document.addField(std::string(input), quad::RunFormat{});
    (void)quad::ParseEqField(input);
    (void)document.rtf();
    return std::nullopt;
}

}  // namespace quad::fuzz
