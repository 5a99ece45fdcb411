// Decoding SVGA files from outside: what loads, and what is refused with a reason instead of
// crashing or taking unbounded memory.
#include "uikit/Svga/SvgaFile.h"

#include "tests/uikit/support/SvgaFixture.h"
#include "uikit/Svga/SvgaLimits.h"
#include "uikit/Svga/SvgaWireScan.h"

#include <gtest/gtest.h>

using namespace Svga;

TEST(SvgaFile, ReadsTheDeflateStreamFromByteTwoWithoutCheckingHeaderOrTrailer) {
    MovieEntity movie = SvgaFixture::Movie(3, {"a", "b"});
    // The shape and the audio entry give the message fields beyond frames and images, so the byte
    // comparison below covers them as well.
    auto* shape = movie.mutable_sprites(0)->mutable_frames(0)->add_shapes();  // parsed, never read
    shape->set_type(ShapeEntity::RECT);
    movie.add_audios()->set_audiokey("sound");
    std::string file = SvgaFixture::File(movie);
    // Only the first two bytes and the very last one are altered. The compressed data between them
    // stays as written, so a decoder that verified either the header or the checksum would refuse
    // this file.
    file[0] = 'X';  // not a zlib header
    file[1] = 'Y';
    file[file.size() - 1] ^= 0x5a;  // Adler-32 wrong

    const auto inflated = SvgaFile::Inflate(SvgaFixture::Bytes(file));
    // Comparing with the serialized message shows that neither the two leading bytes nor the
    // trailer end up in the output.
    EXPECT_EQ(std::string(inflated.begin(), inflated.end()), movie.SerializeAsString());
    const MovieEntity parsed = SvgaFile::Parse(inflated);
    EXPECT_EQ(parsed.params().frames(), 3);
    EXPECT_EQ(parsed.sprites_size(), 2);
    EXPECT_EQ(parsed.images().at("a"), movie.images().at("a"));
}

TEST(SvgaFile, RefusesDamagedAndOversizedFiles) {
    const std::string good = SvgaFixture::File(SvgaFixture::Movie(2, {"a"}));
    std::string flipped = good;
    // Byte 2 is the first of the deflate stream. Its lowest bit marks the final block and the next
    // two bits give the block type, so 0xff yields type 3, which the format reserves.
    flipped[2] = static_cast<char>(0xff);  // an invalid block type
    MovieEntity tooManyFrames = SvgaFixture::Movie(1, {"a"});
    // Only the declared count is raised. The sprite still has a single frame, so the refusal has
    // to come from the params and not from the length of a frame list.
    tooManyFrames.mutable_params()->set_frames(SvgaLimits::MaxFrames + 1);
    MovieEntity tooManySprites = SvgaFixture::Movie(1, {});
    // The movie starts with no sprites and the loop includes its upper limit, so it ends exactly
    // one sprite past the bound.
    for (int i = 0; i <= SvgaLimits::MaxSprites; ++i) tooManySprites.add_sprites()->set_imagekey("a");

    struct Case {
        const char* name;
        std::string file;
        const char* reason;
    };
    // Each row is meant to fail for one reason. The truncated stream stops before its final block
    // ends. The six 0xff bytes all carry the varint continuation bit, so the first field tag never
    // finishes. The last row is one zero byte longer than the cap once inflated, though the
    // compressed file itself is small.
    const Case cases[] = {
        {"empty", "", "too short"},
        {"header only", good.substr(0, 2), "too short"},
        {"truncated stream", good.substr(0, good.size() / 2), "truncated"},
        {"not deflate data", flipped, "damaged"},
        {"not a movie message", SvgaFixture::Deflate(std::string("\xff\xff\xff\xff\xff\xff", 6)), "not a movie"},
        {"too many frames", SvgaFixture::File(tooManyFrames), "frame count"},
        {"too many sprites", SvgaFixture::File(tooManySprites), "sprites"},
        {"inflates beyond the cap", SvgaFixture::Deflate(std::string(SvgaLimits::MaxInflatedBytes + 1, '\0'), 9), "inflates beyond"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        try {
            // Both stages run inside the try because some files are refused while inflating and
            // others only once the message is examined. The failure line is reached only when
            // neither stage throws, and another type of exception is not caught here.
            const auto inflated = SvgaFile::Inflate(SvgaFixture::Bytes(c.file));
            (void)SvgaFile::Parse(inflated);
            ADD_FAILURE() << "loaded";
        } catch (const SvgaFileException& e) {
            EXPECT_NE(std::string(e.what()).find(c.reason), std::string::npos) << e.what();
        }
    }
}

namespace {

// Parses a bare message, with no compression around it, and turns the outcome into text: the
// exception's message, or "loaded". None of the reasons searched for below occurs in "loaded", so
// a message that is wrongly accepted fails the search.
std::string RefusalOf(const std::string& message) {
    try {
        (void)SvgaFile::Parse(SvgaFixture::Bytes(message));
    } catch (const SvgaFileException& e) {
        return e.what();
    }
    return "loaded";
}

} // namespace

// Files of a few kilobytes that would make millions of message objects: each is refused by the
// count it crosses, read from the wire before the parse builds anything.
TEST(SvgaFile, RefusesRepeatedFieldsBeyondTheirBoundsBeforeParsing) {
    using namespace SvgaFixture::Wire;
    // A small valid start shared by most cases, so that only the repeated part appended to it can
    // cross a bound.
    const std::string header = Params(10) + Image("a", SvgaFixture::Png(2, 2));
    std::string manyImages = Params(1);
    // The inclusive limit gives one image too many. Each has its own key, so the number is the
    // same whether entries or distinct keys are counted.
    for (int i = 0; i <= SvgaLimits::MaxImages; ++i) manyImages += Image(std::to_string(i), "");
    // A tag is the field number shifted left by three, plus the wire type: 3 opens a group (123
    // for field 15) and 4 closes it (124). The 101 groups are properly closed, so what is wrong is
    // their depth, one past protobuf's default recursion limit of 100.
    std::string deepGroups = Repeat(Varint(15 << 3 | 3), 101) + Repeat(Varint(15 << 3 | 4), 101);

    struct Case {
        const char* name;
        std::string message;
        const char* reason;
    };
    // The numbers cross one bound at a time. 21 sprites of 10000 frames make 210000 in all while
    // each sprite stays within its own limit. The big image has 4096 * 4096 = 16777216 pixels,
    // exactly the bound, and the 2 by 2 image in the header takes the sum four pixels over. The
    // unknown fields need two bytes each, about 4.2 MB on the wire, yet are reckoned at more than
    // 64 MiB once parsed.
    const Case cases[] = {
        {"sprite frames in all", header + Repeat(Sprite("a", EmptyFrames(10000)), 21), "more than 200000 sprite frames in all"},
        {"frames of one sprite", header + Sprite("a", EmptyFrames(SvgaLimits::MaxFrames + 1)), "more than 10000 frames in a sprite"},
        {"sprites", header + Repeat(Sprite("a", ""), SvgaLimits::MaxSprites + 1), "more than 2000 sprites"},
        {"audio entries", header + Audios(SvgaLimits::MaxAudios + 1), "more than 1000 audio entries"},
        {"shapes in one frame", header + Sprite("a", Len(2, Repeat(Len(5, ""), SvgaLimits::MaxShapesPerFrame + 1))),
         "more than 256 shapes in a frame"},
        {"images", manyImages, "more than 2000 images"},
        {"decoded pixels", header + Image("big", SvgaFixture::PngHeader(4096, 4096)), "more than 16777216 image pixels in all"},
        {"unknown fields", header + Repeat(VarintField(15, 0), 2'100'000), "more than a message of 67108864 bytes once parsed"},
        {"groups nested past the parser's limit", header + deepGroups, "not a movie message"},
        {"a group left open", header + Varint(15 << 3 | 3), "not a movie message"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The streamed part is evaluated only when the expectation fails, so a passing case is
        // parsed once.
        EXPECT_NE(RefusalOf(c.message).find(c.reason), std::string::npos) << RefusalOf(c.message);
    }
}

// At every bound the file still loads.
TEST(SvgaFile, LoadsFilesAtEveryBound) {
    using namespace SvgaFixture::Wire;
    // 4096 * 4095 + 4096 * 1 = 16777216, the pixel bound to the pixel, spread over two images to
    // show that the sum is what counts.
    std::string message = Params(SvgaLimits::MaxFrames) + Image("a", SvgaFixture::PngHeader(4096, 4095)) + Image("b", SvgaFixture::PngHeader(4096, 1));
    // 200000 / 10000 - 1 gives 19 full sprites, or 190000 frames, which leaves room for one more
    // sprite of 10000.
    message += Repeat(Sprite("a", EmptyFrames(SvgaLimits::MaxFrames)), SvgaLimits::MaxSpriteFrames / SvgaLimits::MaxFrames - 1);
    // The last sprite has one frame holding the full number of shapes and 9999 empty ones, which
    // brings the total to exactly 200000.
    message += Sprite("b", Len(2, Repeat(Len(5, ""), SvgaLimits::MaxShapesPerFrame)) + EmptyFrames(SvgaLimits::MaxFrames - 1));
    message += Audios(SvgaLimits::MaxAudios) + Repeat(VarintField(15, 0), 1000);
    EXPECT_EQ(RefusalOf(message), "loaded");
    // Loading alone would not show that the message really reaches the bounds. The equal tallies
    // do, and they fail if a changed limit leaves this message short of it.
    const auto tally = SvgaWireScan::Scan(SvgaFixture::Bytes(message));
    EXPECT_EQ(tally.spriteFrames, SvgaLimits::MaxSpriteFrames);
    EXPECT_EQ(tally.pixels, SvgaLimits::MaxPixels);
    EXPECT_EQ(tally.audios, SvgaLimits::MaxAudios);
}

// The scan's reckoning of the parsed message is never below what the message takes.
TEST(SvgaFile, ScanReckonsAtLeastWhatTheParsedMessageTakes) {
    using namespace SvgaFixture::Wire;
    // 2 sprites * 20 frames * 5 shapes give 200 shapes, each with nested messages of its own. The
    // path strings outgrow the small buffer that std::string commonly keeps inside itself, so they
    // take heap memory the reckoning has to cover.
    MovieEntity shapes = SvgaFixture::Movie(20, {"a", "b"});
    for (auto& sprite : *shapes.mutable_sprites()) {
        for (auto& frame : *sprite.mutable_frames()) {
            frame.mutable_layout()->set_width(3);
            frame.set_clippath("M0 0 L 10 10 L 20 0 Z and a long path");
            for (int i = 0; i < 5; ++i) {
                auto* shape = frame.add_shapes();
                shape->mutable_styles()->mutable_fill()->set_r(1);
                shape->mutable_styles()->mutable_stroke()->set_g(1);
                shape->mutable_transform()->set_a(1);
                shape->mutable_shape()->set_d("M 0 0 C 1 1 2 2 3 3 C 4 4 5 5 6 6");
            }
        }
    }
    struct Case {
        const char* name;
        std::string message;
    };
    // The cases stress different costs: nested messages, many empty ones, unknown fields and map
    // entries. The 300 images under the key "k" are separate entries on the wire, but the parsed
    // map keeps one of them.
    const Case cases[] = {
        {"shapes with styles", shapes.SerializeAsString()},
        {"empty frames", Params(10) + Image("a", "") + Repeat(Sprite("a", EmptyFrames(10000)), 5)},
        {"unknown fields of every kind", Params(1) + Repeat(VarintField(15, 1) + Len(16, "some unknown bytes") + Varint(17 << 3 | 3) +
                                                               VarintField(1, 2) + Varint(17 << 3 | 4), 2000)},
        {"audio and images", Audios(500) + Repeat(Image("k", std::string(40, 'x')), 300) + Image("other", "y")},
    };
#if defined(__SANITIZE_THREAD__)
    // Debian's libprotobuf is built without ThreadSanitizer, whose headers lay some of protobuf's
    // internals out differently: its reflection (SpaceUsedLong) misreads this build's messages.
    GTEST_SKIP() << "protobuf's reflection does not match a ThreadSanitizer build";
#endif
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto bytes = SvgaFixture::Bytes(c.message);
        // Parse throws on a refused message, so every case has to stay within the bounds; the
        // empty frames, for instance, come to 5 * 10000 = 50000.
        const MovieEntity parsed = SvgaFile::Parse(bytes);
        // The reckoning may be too high but not too low: a limit on messageBytes restrains memory
        // only if the real message is no larger than the figure.
        EXPECT_GE(SvgaWireScan::Scan(bytes).messageBytes, parsed.SpaceUsedLong());
    }
}
