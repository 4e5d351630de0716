// libFuzzer target for the quick start's bounded read of an RTF file: any
// file, any window of its body and any position in it must read without a
// fault, and the paragraph picked must come back unchanged through the
// writer; so must the paragraph drawn at a byte through growing windows.

#include "rtf/QuickStart.h"
#include "rtf/RtfReader.h"
#include "rtf/RtfWriter.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string_view>

namespace {

// The first bytes choose the window and the position; the rest is the file.
constexpr std::size_t kChoiceBytes = 6;

std::size_t number(const std::uint8_t* data)
{
    return static_cast<std::size_t>(data[0]) << 8 | data[1];
}

void checkRoundTrip(const velunor::Paragraph& paragraph)
{
    const std::string written = velunor::rtf::writeParagraph(paragraph);
    const velunor::RichDocument again = velunor::rtf::read(written);
    if (again.paragraphs.size() != 1 || again.paragraphs[0] != paragraph) {
        std::fprintf(stderr, "paragraph changed through the writer:\n%s\n", written.c_str());
        __builtin_trap();
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size < kChoiceBytes)
        return 0;
    const std::string_view file(reinterpret_cast<const char*>(data + kChoiceBytes), size - kChoiceBytes);
    const auto header = velunor::rtf::headerLength(file);
    if (!header)
        return 0;
    const std::string_view body = file.substr(*header);
    const std::size_t start = body.empty() ? 0 : number(data) % (body.size() + 1);
    const std::string_view bytes = body.substr(start, number(data + 2) % (body.size() - start + 1));
    const std::size_t position = bytes.empty() ? 0 : number(data + 4) % bytes.size();
    const velunor::rtf::BodyWindow window{bytes, start == 0, start + bytes.size() == body.size()};

    const velunor::rtf::ParagraphPick pick =
        velunor::rtf::pickParagraph(file.substr(0, *header), window, position);
    if (pick.lastEnd > bytes.size())
        __builtin_trap();
    if (pick.paragraph)
        checkRoundTrip(*pick.paragraph);

    const std::string headerBytes(file.substr(0, *header));
    const velunor::rtf::RtfFileView view{headerBytes, file.size(),
                                         [&](std::uint64_t offset, std::size_t length) {
                                             return std::optional<std::string>(file.substr(offset, length));
                                         }};
    const std::uint64_t drawn = *header + (body.empty() ? 0 : number(data + 4) % body.size());
    const velunor::rtf::ParagraphAt at = velunor::rtf::paragraphAt(view, drawn);
    if (at.paragraph)
        checkRoundTrip(*at.paragraph);
    if (at.textEnd && (*at.textEnd > drawn || *at.textEnd < *header))
        __builtin_trap();
    return 0;
}
