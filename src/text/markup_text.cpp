// Text set into markup with its special characters escaped.
#include "text/markup_text.h"

namespace quad {

void AppendEscapedHtml(std::string& out, std::string_view text) {
    // Runs without a special character, most of them, go in whole.
    size_t from = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        const char* escaped = nullptr;
        switch (text[i]) {
            case '&':
                escaped = "&amp;";
                break;
            case '<':
                escaped = "&lt;";
                break;
            case '>':
                escaped = "&gt;";
                break;
            case '"':
                escaped = "&quot;";
                break;
            case '\'':
                escaped = "&#39;";
                break;
            default:
                continue;
        }
        out.append(text.substr(from, i - from));
        out += escaped;
        from = i + 1;
    }
    out.append(text.substr(from));
}

std::string EscapedHtml(std::string_view text) {
    std::string escaped;
    escaped.reserve(text.size());
    AppendEscapedHtml(escaped, text);
    return escaped;
}

}  // namespace quad
