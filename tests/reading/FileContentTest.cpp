#include "reading/FileContent.h"

#include "support/NamedRows.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <memory>
#include <optional>
#include <string>

namespace velunor {
namespace {

// A file that hands out at most `step` bytes a read; a read that reaches
// byte `failAt` gives the bytes before it and fails, as a bad sector would.
class ChoppyFile final : public InputFile {
public:
    ChoppyFile(std::string bytes, std::size_t step, std::uint64_t failAt, std::uint64_t statedSize)
        : bytes_(std::move(bytes)), step_(step), failAt_(failAt), statedSize_(statedSize)
    {}

    std::uint64_t size() const override { return statedSize_; }
    std::optional<FileIdentity> identity() const override { return std::nullopt; }

    ReadResult readAt(std::uint64_t offset, std::span<char> buffer) override
    {
        if (offset >= bytes_.size())
            return {};
        ReadResult result{std::min({buffer.size(), step_, bytes_.size() - offset}), 0};
        if (offset + result.bytes > failAt_)
            result = {offset < failAt_ ? static_cast<std::size_t>(failAt_ - offset) : 0, EIO};
        std::memcpy(buffer.data(), bytes_.data() + offset, result.bytes);
        return result;
    }

private:
    std::string bytes_;
    std::size_t step_;
    std::uint64_t failAt_;
    std::uint64_t statedSize_;
};

const std::string kDigits = "0123456789";

TEST(ReadFileRange, ShortReadsAreJoinedTheEndCutsTheRangeAndAFailureGivesNothing)
{
    const struct {
        const char* what;
        std::uint64_t offset;
        std::size_t length;
        std::uint64_t failAt;
        std::optional<std::string> bytes;
    } rows[] = {
        {"whole, in pieces", 0, 10, UINT64_MAX, kDigits}, {"past the end", 4, 100, UINT64_MAX, "456789"},
        {"beyond the end", 12, 5, UINT64_MAX, ""},        {"failure inside", 0, 10, 6, std::nullopt},
        {"failure after the range", 0, 5, 6, "01234"},
    };
    for (const auto& row : rows) {
        ChoppyFile file(kDigits, 3, row.failAt, kDigits.size());
        EXPECT_EQ(readFileRange(file, row.offset, row.length), row.bytes) << row.what;
    }
}

// Opens every path as the same file, which fills each read as far as it can.
class StatedFiles final : public FileReading {
public:
    OpenedFile open(std::string_view) override
    {
        return {std::make_unique<ChoppyFile>(bytes, SIZE_MAX, failAt, statedSize), 0};
    }

    std::string bytes;
    std::uint64_t failAt = UINT64_MAX;
    std::uint64_t statedSize = 0;
};

TEST(ReadFileContent, ReadsPastTheSizeSeenAtTheOpenAndKeepsWhatCameBeforeAFailure)
{
    StatedFiles files;
    files.bytes = std::string(3 << 20, 'x') + kDigits; // more than one chunk
    files.statedSize = 4;                              // the file grew after the open
    FileContent grown = readFileContent(files, "f");
    EXPECT_EQ(grown.error, 0);
    EXPECT_EQ(grown.bytes, files.bytes);

    files.failAt = 7;
    files.bytes = kDigits;
    const FileContent failed = readFileContent(files, "f");
    EXPECT_EQ(failed.error, EIO);
    EXPECT_EQ(failed.bytes, "0123456");
}

// Two pieces and a bit.
const std::string kPieces = std::string(2 * kReadPieceBytes, 'x') + kDigits;

struct PiecesRow {
    const char* name;
    std::size_t step;
    std::uint64_t failAt;
    std::uint64_t statedSize; // the size at the open
    std::size_t kept;
    int error;
};

const PiecesRow kPiecesRows[] = {
    {"whole", SIZE_MAX, UINT64_MAX, kPieces.size(), kPieces.size(), 0},
    {"short reads", 100000, UINT64_MAX, kPieces.size(), kPieces.size(), 0},
    {"grown after the open", SIZE_MAX, UINT64_MAX, kReadPieceBytes + 5, kReadPieceBytes + 5, 0},
    {"shrunk after the open", SIZE_MAX, UINT64_MAX, 3 * kReadPieceBytes, kPieces.size(), 0},
    {"failure in a later piece", SIZE_MAX, 2 * kReadPieceBytes + 7, kPieces.size(), 2 * kReadPieceBytes + 7,
     EIO},
    {"empty at the open", SIZE_MAX, UINT64_MAX, 0, 0, 0},
};

class PieceReads : public testing::TestWithParam<PiecesRow> {};

TEST_P(PieceReads, ReadsUpToTheSizeAtTheOpenAndKeepsWhatCameBeforeAFailure)
{
    const PiecesRow& row = GetParam();
    ChoppyFile file(kPieces, row.step, row.failAt, row.statedSize);
    PieceReader reader(file);
    std::string read = "vorne"; // each piece is appended to what the buffer holds
    for (bool more = true; more;) {
        const std::size_t before = read.size();
        more = reader.appendNext(read);
        EXPECT_LE(read.size() - before, kReadPieceBytes);
    }
    EXPECT_FALSE(reader.appendNext(read)) << "the end stays the end";
    EXPECT_EQ(reader.error(), row.error);
    EXPECT_EQ(reader.bytesRead(), row.kept);
    ASSERT_TRUE(read.starts_with("vorne"));
    read.erase(0, 5);
    EXPECT_EQ(read.size(), row.kept);
    EXPECT_TRUE(kPieces.starts_with(read));
}

INSTANTIATE_TEST_SUITE_P(FileContent, PieceReads, testing::ValuesIn(kPiecesRows), test::RowName{});

} // namespace
} // namespace velunor
