// The packet codec: primitives, both text forms with the gzip threshold, the packet classes,
// and the frame decoder on whole, partial, oversize and undersize frames.
#include "comm/Network/Codec/DefaultPacketDeserializer.h"
#include "comm/Network/Codec/DefaultPacketSerializer.h"
#include "comm/Network/PacketDef/ApiRequestPayload.h"
#include "comm/Network/PacketDef/BridgeDataPayload.h"
#include "comm/Network/PacketDef/Packet.h"
#include "comm/Network/Tcp/LengthFieldBasedFrameDecoder.h"
#include "framework/Core/Exceptions.h"
#include "framework/Utils/GZipUtils.h"
#include "support/LogCapture.h"
#include "tests/comm/support/NetworkTestSupport.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

using namespace QuenFramework;
using namespace QuenFramework::Network;
using Core::ByteBuffer;
using NetworkTest::BufferOf;
using NetworkTest::Hex;
using NetworkTest::Readable;

namespace {

// The buffer starts at 4 bytes, fewer than a long, a double or most of the texts need, so those
// cases also depend on the buffer growing during a write. The result is the hex of the bytes
// written, as in "34 12".
std::string Written(const std::function<void(Codec::DefaultPacketSerializer&)>& write) {
    ByteBuffer buffer(4);
    Codec::DefaultPacketSerializer writer(buffer);
    write(writer);
    return Hex(Readable(buffer));
}

std::string Repeat(const std::string& piece, size_t times) {
    std::string out;
    for (size_t i = 0; i < times; ++i) out += piece;
    return out;
}

} // namespace

TEST(NetworkCodec, WritesPrimitivesLittleEndian) {
    using W = Codec::DefaultPacketSerializer;
    // The expected value is a string of hex pairs, so a mismatch prints both byte sequences in
    // readable form.
    struct Case { const char* name; std::function<void(W&)> write; std::string bytes; };
    // The low byte comes first: -2 as a short is 0xFFFE and gives FE FF, and 1.0f is 0x3F800000
    // and gives 00 00 80 3F. Passing false for a text puts a flag byte before the two-byte count,
    // while true leaves it out, so "abc" takes 6 bytes in the first form and 5 in the second. An
    // empty text still writes its count.
    const Case cases[] = {
        {"true", [](W& w) { w.Write(true); }, "01"},
        {"sbyte", [](W& w) { w.Write(int8_t{-2}); }, "FE"},
        {"short", [](W& w) { w.Write(int16_t{-2}); }, "FE FF"},
        {"ushort", [](W& w) { w.Write(uint16_t{0x1234}); }, "34 12"},
        {"int", [](W& w) { w.Write(int32_t{1}); }, "01 00 00 00"},
        {"long", [](W& w) { w.Write(int64_t{7}); }, "07 00 00 00 00 00 00 00"},
        {"float", [](W& w) { w.Write(1.0f); }, "00 00 80 3F"},
        {"double", [](W& w) { w.Write(-2.0); }, "00 00 00 00 00 00 00 C0"},
        {"bytes", [](W& w) { const uint8_t b[] = {9, 8}; w.Write(std::span<const uint8_t>(b)); }, "09 08"},
        {"flag text", [](W& w) { w.Write(std::string_view("abc"), false); }, "00 03 00 61 62 63"},
        {"plain text", [](W& w) { w.Write(std::string_view("abc"), true); }, "03 00 61 62 63"},
        {"empty flag text", [](W& w) { w.Write(std::string_view(""), false); }, "00 00 00"},
        {"empty plain text", [](W& w) { w.Write(std::string_view(""), true); }, "00 00"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Written(c.write), c.bytes);
    }
}

TEST(NetworkCodec, ReadsPrimitivesAndConsumesOnlyOnRead) {
    // These are 11 bytes in all: a boolean (1), the ints 1 and -1 (4 each) and the ushort 0x1234
    // (2). A read of the wrong width would shift every value after it.
    auto buffer = BufferOf({0x02, 0x01, 0x00, 0x00, 0x00, 0xFF, 0xFF, 0xFF, 0xFF, 0x34, 0x12});
    Codec::DefaultPacketDeserializer reader(buffer);
    // A peek must leave the position alone. If it consumed the byte, the next read would take 0x01
    // and the int after it would start one byte late.
    EXPECT_TRUE(reader.PeekBoolean());
    EXPECT_TRUE(reader.ReadBoolean());  // any non-zero byte
    EXPECT_EQ(reader.PeakInt32(), 1);
    EXPECT_EQ(reader.ReadInt32(), 1);
    EXPECT_EQ(reader.ReadInt32(), -1);
    EXPECT_EQ(reader.ReadUInt16(), 0x1234);
    EXPECT_EQ(buffer.ReadIndex(), 0);  // the last bytes read rewind the buffer
    // The buffer is now empty, so even a single-byte read has to fail.
    EXPECT_THROW((void)reader.ReadByte(), EndOfStreamException);
}

TEST(NetworkCodec, ShortReadsFailWithoutConsuming) {
    // Three bytes are too few for an int or a long, yet enough for a text's count, or for a flag
    // and a count. The text reads therefore fail only after their prefix has been looked at.
    auto buffer = BufferOf({0x01, 0x02, 0x03});
    Codec::DefaultPacketDeserializer reader(buffer);
    EXPECT_THROW((void)reader.ReadInt32(), EndOfStreamException);
    EXPECT_THROW((void)reader.ReadInt64(), EndOfStreamException);
    EXPECT_THROW((void)reader.ReadString(true), EndOfStreamException);        // count 0x0201, 1 byte left
    EXPECT_THROW((void)reader.ReadStringWithCompress(), EndOfStreamException);  // flag 1, count 0x0302, nothing left
    // All three bytes are still there, so the failed text reads gave back the prefix they had
    // examined. The checks above rely on this too, because each one expects to start again at
    // 0x01.
    EXPECT_EQ(buffer.Length(), 3);
}

TEST(NetworkCodec, TextsRoundTripInBothForms) {
    // The set covers an empty text, characters of one, two and four bytes, the longest text that
    // stays uncompressed in ASCII and in three-byte characters, and one long enough to be
    // compressed in the flag form. At 40000 bytes the last one still fits the two-byte count of
    // the plain form.
    const std::string texts[] = {"", "abc", "h\xC3\xA9llo \xF0\x9F\x98\x80", Repeat("x", 2729), Repeat("\xE4\xB8\xAD", 2729), Repeat("y", 40000)};
    for (const auto& text : texts) {
        for (const bool closeCompress : {false, true}) {
            SCOPED_TRACE(std::to_string(text.size()) + (closeCompress ? " plain" : " flag"));
            ByteBuffer buffer(16);
            Codec::DefaultPacketSerializer writer(buffer);
            writer.Write(std::string_view(text), closeCompress);
            // The reader works on the same buffer the writer filled, so it also depends on writing
            // leaving the read position at the start.
            Codec::DefaultPacketDeserializer reader(buffer);
            if (closeCompress) {
                // Only the plain form is peeked. The full read that follows must still return the
                // same text, which shows that the peek consumed nothing.
                EXPECT_EQ(reader.PeakString(), text);
            }
            EXPECT_EQ(reader.ReadString(closeCompress), text);
            // The reader must take exactly what the writer produced, since a leftover byte would
            // be read as the start of the next field.
            EXPECT_EQ(buffer.Length(), 0);
        }
    }
}

// The decision uses (UTF-16 units + 1) x 3 > 8192, not the real size.
TEST(NetworkCodec, CompressesFromTwoThousandSevenHundredThirtyCodeUnits) {
    struct Case { const char* name; std::string text; uint8_t flag; };
    // With 2729 units the sum is 2730 x 3 = 8190, which stays plain; with 2730 it is 2731 x 3 =
    // 8193, which compresses. The surrogate pairs show that units are counted and not bytes: 1365
    // pairs are only 5460 bytes of UTF-8 but 2730 units, so they are compressed.
    const Case cases[] = {
        {"2729 ASCII", Repeat("a", 2729), 0},
        {"2730 ASCII", Repeat("a", 2730), 1},
        {"2729 three-byte characters (8187 bytes)", Repeat("\xE4\xB8\xAD", 2729), 0},
        {"1365 surrogate pairs (2730 units)", Repeat("\xF0\x9F\x98\x80", 1365), 1},
        {"1364 surrogate pairs and one letter (2729 units)", Repeat("\xF0\x9F\x98\x80", 1364) + "a", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ByteBuffer buffer(16);
        Codec::DefaultPacketSerializer writer(buffer);
        writer.Write(std::string_view(c.text), false);
        // The buffer is fresh, so the first byte of its storage is the flag.
        EXPECT_EQ(buffer.Array()[0], c.flag);
        if (c.flag == 1) {
            const auto body = Readable(buffer);
            // The gzip data starts after three bytes, the flag and the two-byte count.
            const std::vector<uint8_t> gzip(body.begin() + 3, body.end());
            EXPECT_EQ(Utils::GZipUtils::Decompress(gzip, Utils::Encoding::UTF8), c.text);
        }
    }
}

// A wrapped count would make the reader take the wrong bytes as the next field.
TEST(NetworkCodec, TextTooLongForItsCountFailsAndWritesNothing) {
    // The text has to stay above 65535 bytes even after gzip. Characters drawn evenly from 90
    // symbols carry about 6.5 bits each, so 200000 of them cannot shrink much below 160000 bytes.
    // The fixed seed gives the same text on every run, and the unsigned multiplication wraps by
    // definition.
    std::string random;
    uint32_t seed = 12345;
    for (int i = 0; i < 200000; ++i) {
        seed = seed * 1103515245u + 12345u;
        random += static_cast<char>('!' + (seed >> 16) % 90);
    }
    for (const bool closeCompress : {true, false}) {
        SCOPED_TRACE(closeCompress ? "plain" : "flag, gzip bigger than 65535");
        ByteBuffer buffer(16);
        Codec::DefaultPacketSerializer writer(buffer);
        EXPECT_THROW(writer.Write(std::string_view(random), closeCompress), OverflowException);
        // The failure must come before any output. A flag or count left behind would be sent as
        // the start of a broken field.
        EXPECT_EQ(buffer.Length(), 0);
    }
    ByteBuffer buffer(16);
    Codec::DefaultPacketSerializer writer(buffer);
    // 65535 is the largest value a two-byte count can hold. One byte more would wrap the count to
    // 0.
    EXPECT_NO_THROW(writer.Write(std::string_view(Repeat("z", 65535)), true));
    EXPECT_THROW(writer.Write(std::string_view(Repeat("z", 65536)), true), OverflowException);
}

TEST(NetworkCodec, GzipTextsAreReadWithACap) {
    struct Case { const char* name; std::vector<uint8_t> body; bool ok; };
    const auto small = Utils::GZipUtils::Compress(std::string_view("{\"a\":1}"), Utils::Encoding::UTF8);
    // The content is a single repeated byte, one byte longer than the cap, so it compresses very
    // well while still inflating past the limit.
    const auto bomb = Utils::GZipUtils::Compress(std::vector<uint8_t>(Utils::GZipUtils::DefaultMaxDecompressedBytes + 1, '0'));
    // The count written below has two bytes. A larger body would have its size cut off, and the
    // case would then no longer test the cap.
    ASSERT_LT(bomb.size(), 65535u);
    // The cut case loses the last four bytes, which in gzip are the trailer's length field. The
    // compressed data before them is whole, so the reader has to notice the incomplete trailer.
    const Case cases[] = {
        {"gzip", small, true},
        {"not gzip", {'n', 'o', 't', ' ', 'g', 'z', 'i', 'p'}, false},
        {"cut gzip", std::vector<uint8_t>(small.begin(), small.end() - 4), false},
        {"inflates past the cap", bomb, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<uint8_t> bytes(c.body.size() + 3);
        // The field is built by hand in the flag form: flag 1, then the count with its low byte
        // first, then the body. The 8 bytes of "not gzip" give 01 08 00.
        bytes[0] = 1;
        bytes[1] = static_cast<uint8_t>(c.body.size() & 0xFF);
        bytes[2] = static_cast<uint8_t>(c.body.size() >> 8);
        std::copy(c.body.begin(), c.body.end(), bytes.begin() + 3);
        auto buffer = BufferOf(bytes);
        Codec::DefaultPacketDeserializer reader(buffer);
        if (c.ok) {
            EXPECT_EQ(reader.ReadString(false), "{\"a\":1}");
        } else {
            // A broken body and one that inflates too far raise the same exception, so a caller
            // needs to handle only one kind of bad content.
            EXPECT_THROW((void)reader.ReadString(false), InvalidDataException);
        }
    }
}

TEST(NetworkCodec, InvalidUtf8BecomesReplacementCharacters) {
    // The field is flag 0, count 2, then 0xFF, which can never occur in UTF-8, and the letter A.
    auto buffer = BufferOf({0x00, 0x02, 0x00, 0xFF, 0x41});
    Codec::DefaultPacketDeserializer reader(buffer);
    // One bad byte becomes one U+FFFD and the letter after it survives. The literal is split
    // because A is a hex digit and would otherwise be taken into the \xBD escape.
    EXPECT_EQ(reader.ReadString(false), "\xEF\xBF\xBD" "A");
}

TEST(NetworkCodec, PacketsWriteTheirBytes) {
    using namespace PacketDef;
    struct Case { const char* name; std::function<void(Codec::IPacketSerializer&)> write; std::string bytes; };
    // Each packet starts with its type byte and carries no frame length. The bridge data then has
    // a four-byte int and a text in the flag form, while the API request has two such texts, so
    // "f" becomes 00 01 00 66.
    const Case cases[] = {
        {"alive", [](auto& w) { Packet(PacketType::Alive).Serializer(w); }, "01"},
        {"echo reply", [](auto& w) { EchoPacket(PacketType::EchoReply, 7).Serializer(w); }, "05 07 00 00 00 00 00 00 00"},
        {"string payload", [](auto& w) { StringPayloadPacket(PacketType::BridgeData, "ab").Serializer(w); }, "03 00 02 00 61 62"},
        {"bridge data", [](auto& w) { PayloadPacket<BridgeDataPayload>(PacketType::BridgeData, BridgeDataPayload(4, "{}")).Serializer(w); },
         "03 04 00 00 00 00 02 00 7B 7D"},
        {"api request", [](auto& w) { PayloadPacket<ApiRequestPayload>(PacketType::BridgeData, ApiRequestPayload("f", "{}")).Serializer(w); },
         "03 00 01 00 66 00 02 00 7B 7D"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ByteBuffer buffer(4);
        Codec::DefaultPacketSerializer writer(buffer);
        c.write(writer);
        EXPECT_EQ(Hex(Readable(buffer)), c.bytes);
    }
}

TEST(NetworkCodec, PacketsReadBackAndPayloadsRefuseToRead) {
    using namespace PacketDef;
    auto echo = BufferOf({0x04, 0x09, 0, 0, 0, 0, 0, 0, 0});
    Codec::DefaultPacketDeserializer echoReader(echo);
    // The packet is built with another type and value than the bytes hold, so both must come from
    // the read.
    EchoPacket packet(PacketType::Alive, 0);
    packet.Deserializer(echoReader);
    EXPECT_EQ(packet.Type, PacketType::Echo);
    EXPECT_EQ(packet.Data(), 9);

    auto text = BufferOf({0x03, 0x00, 0x01, 0x00, 0x7A});
    Codec::DefaultPacketDeserializer textReader(text);
    // The text here is flag 0, count 1 and "z". Starting from an empty payload shows that the read
    // replaced it.
    StringPayloadPacket stringPacket(PacketType::Alive, "");
    stringPacket.Deserializer(textReader);
    EXPECT_EQ(stringPacket.Payload, "z");

    auto bridge = BufferOf({0x03, 0x01, 0, 0, 0});
    Codec::DefaultPacketDeserializer bridgeReader(bridge);
    PayloadPacket<BridgeDataPayload> bridgePacket(PacketType::BridgeData, BridgeDataPayload(0, ""));
    // These payloads can only be written, and reading one fails loudly instead of leaving a
    // half-filled packet.
    EXPECT_THROW(bridgePacket.Deserializer(bridgeReader), NotImplementedException);
    ApiRequestPayload api("f", "{}");
    EXPECT_THROW(api.Deserialize(bridgeReader), NotImplementedException);
}

TEST(NetworkFrameDecoder, CutsCompleteFramesAndKeepsTheRest) {
    struct Case {
        const char* name;
        std::vector<uint8_t> stream;
        bool valid;
        std::vector<std::string> frames;
        // The bytes left in the stream are compared only for valid input.
        std::string left;
    };
    // The length counts its own two bytes: 05 00 stands for those two and three more, and the
    // frame handed on is 01 AA BB without the length. The smallest valid length is therefore 3,
    // which leaves room for the type byte. An incomplete frame is not an error and stays in the
    // stream until more bytes arrive.
    const Case cases[] = {
        {"one frame", {0x05, 0x00, 0x01, 0xAA, 0xBB}, true, {"01 AA BB"}, ""},
        {"two and a half", {0x03, 0x00, 0x01, 0x04, 0x00, 0x02, 0x09, 0x05, 0x00, 0x03}, true, {"01", "02 09"}, "05 00 03"},
        {"one byte", {0x05}, true, {}, "05"},
        {"length only", {0x05, 0x00}, true, {}, "05 00"},
        {"too small: 0", {0x00, 0x00, 0x01}, false, {}, ""},
        {"too small: 1", {0x01, 0x00, 0x01}, false, {}, ""},
        {"too small: 2, no type byte", {0x02, 0x00, 0x01}, false, {}, ""},
        {"too large: 65534", {0xFE, 0xFF, 0x01}, false, {}, ""},
        {"valid frame, then invalid", {0x03, 0x00, 0x01, 0xFF, 0xFF}, false, {"01"}, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto stream = BufferOf(c.stream);
        std::vector<ByteBuffer> frames;
        Tcp::LengthFieldBasedFrameDecoder decoder;
        // A bad length makes the result false, but frames cut before it stay in the list, as the
        // last case expects.
        EXPECT_EQ(decoder.Decode(stream, frames), c.valid);
        std::vector<std::string> got;
        for (const auto& frame : frames) got.push_back(Hex(Readable(frame)));
        EXPECT_EQ(got, c.frames);
        if (c.valid) {
            EXPECT_EQ(Hex(Readable(stream)), c.left);
        }
    }
}

TEST(NetworkFrameDecoder, AcceptsTheLargestFrameInBuffersOfItsExactSize) {
    // FD FF is 65533, the largest length accepted. It covers itself and the 65531 filler bytes
    // that the resize adds.
    std::vector<uint8_t> stream{0xFD, 0xFF};
    stream.resize(65533, 0x5A);
    auto buffer = BufferOf(stream);
    std::vector<ByteBuffer> frames;
    Tcp::LengthFieldBasedFrameDecoder decoder;
    ASSERT_TRUE(decoder.Decode(buffer, frames));
    ASSERT_EQ(frames.size(), 1u);
    EXPECT_EQ(frames[0].Length(), 65531);
    // The capacity is just one byte more than the content. A buffer grown in rounded steps would
    // show up here as a larger number.
    EXPECT_EQ(frames[0].Capacity(), 65532);
}

TEST(NetworkFrameDecoder, LogsWhyItStops) {
    QuenTest::LogCapture log;
    Tcp::LengthFieldBasedFrameDecoder decoder;
    std::vector<ByteBuffer> frames;
    // Six bytes are announced and three are present, so decoding stops but still reports success.
    auto partial = BufferOf({0x06, 0x00, 0x01});
    EXPECT_TRUE(decoder.Decode(partial, frames));
    // The two length bytes alone are enough for a refusal, so the decoder does not wait for a body
    // it would never accept.
    auto large = BufferOf({0xFE, 0xFF});
    EXPECT_FALSE(decoder.Decode(large, frames));
    auto small = BufferOf({0x01, 0x00});
    EXPECT_FALSE(decoder.Decode(small, frames));
    EXPECT_TRUE(log.Contains("TCP stream buffer incomplete, header length=6, frame length=3"));
    EXPECT_TRUE(log.Contains("TCP stream buffer is invalid, packet is too large, length=65534"));
    EXPECT_TRUE(log.Contains("TCP stream buffer is invalid, packet is too small, length=1"));
}
