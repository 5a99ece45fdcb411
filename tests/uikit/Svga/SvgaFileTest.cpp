// Decoding SVGA files from outside: what loads, and what is refused with a reason instead of
// crashing or taking unbounded memory.
#include "uikit/Svga/SvgaFile.h"

#include "tests/uikit/support/SvgaFixture.h"
#include "uikit/Svga/SvgaLimits.h"

#include <gtest/gtest.h>

using namespace Svga;

TEST(SvgaFile, ReadsTheDeflateStreamFromByteTwoWithoutCheckingHeaderOrTrailer) {
    MovieEntity movie = SvgaFixture::Movie(3, {"a", "b"});
    auto* shape = movie.mutable_sprites(0)->mutable_frames(0)->add_shapes();  // parsed, never read
    shape->set_type(ShapeEntity::RECT);
    movie.add_audios()->set_audiokey("sound");
    std::string file = SvgaFixture::File(movie);
    file[0] = 'X';  // not a zlib header
    file[1] = 'Y';
    file[file.size() - 1] ^= 0x5a;  // Adler-32 wrong

    const auto inflated = SvgaFile::Inflate(SvgaFixture::Bytes(file));
    EXPECT_EQ(std::string(inflated.begin(), inflated.end()), movie.SerializeAsString());
    const MovieEntity parsed = SvgaFile::Parse(inflated);
    EXPECT_EQ(parsed.params().frames(), 3);
    EXPECT_EQ(parsed.sprites_size(), 2);
    EXPECT_EQ(parsed.images().at("a"), movie.images().at("a"));
}

TEST(SvgaFile, RefusesDamagedAndOversizedFiles) {
    const std::string good = SvgaFixture::File(SvgaFixture::Movie(2, {"a"}));
    std::string flipped = good;
    flipped[2] = static_cast<char>(0xff);  // an invalid block type
    MovieEntity tooManyFrames = SvgaFixture::Movie(1, {"a"});
    tooManyFrames.mutable_params()->set_frames(SvgaLimits::MaxFrames + 1);
    MovieEntity tooManySprites = SvgaFixture::Movie(1, {});
    for (int i = 0; i <= SvgaLimits::MaxSprites; ++i) tooManySprites.add_sprites()->set_imagekey("a");

    struct Case {
        const char* name;
        std::string file;
        const char* reason;
    };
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
            const auto inflated = SvgaFile::Inflate(SvgaFixture::Bytes(c.file));
            (void)SvgaFile::Parse(inflated);
            ADD_FAILURE() << "loaded";
        } catch (const SvgaFileException& e) {
            EXPECT_NE(std::string(e.what()).find(c.reason), std::string::npos) << e.what();
        }
    }
}
