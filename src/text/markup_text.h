// Text set into markup (HTML, MathML, the XML of a PDF's metadata) with its special characters escaped.
#pragma once

#include <string>
#include <string_view>

namespace quad {

// text with "&", "<", ">" and quotes escaped, for HTML or XML text and attribute values.
std::string EscapedHtml(std::string_view text);
// The same appended to out: markup written into one growing string.
void AppendEscapedHtml(std::string& out, std::string_view text);

}  // namespace quad
