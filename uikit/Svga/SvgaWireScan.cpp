/*
 * Walks the protobuf wire bytes of a movie once, without building a message, and adds up what
 * parsing them would allocate. Scan runs one Scanner, whose Movie descends through the nested
 * methods; each hands Walk a callback that recognises the fields of its message, and what the
 * callback turns down goes to Unknown. They share one Tally, and the scan throws as soon as a
 * bound is passed, so a refused file is read no further. Reader checks every read against the end
 * of the input, and a returned Tally means that the whole message was walked.
 */
#include "uikit/Svga/SvgaWireScan.h"

#include "engine/Assets/ImageConversion.h"
#include "uikit/Svga/SvgaFile.h"
#include "uikit/Svga/SvgaLimits.h"

#include <google/protobuf/unknown_field_set.h>

#include <string>

namespace Svga::SvgaWireScan {

namespace {

enum Wire : uint32_t { Varint = 0, Fixed64 = 1, Len = 2, StartGroup = 3, EndGroup = 4, Fixed32 = 5 };

// Also bounds the recursion of Unknown, so deeply nested groups in the input cannot exhaust the
// stack.
constexpr int MaxDepth = 100;        // the parser's own nesting limit
constexpr size_t Allocation = 32;    // the allocator's header and rounding, per heap block
constexpr size_t PointerSlot = 16;   // a repeated field's element pointer, with its growth slack

// What the parse makes for each kind of field.
template <typename T>
constexpr size_t MessageCost(bool repeated) { return sizeof(T) + Allocation + (repeated ? PointerSlot : 0); }
// Up to 15 bytes the text is charged as part of the string object; a longer one adds a heap block
// of its own, so 20 bytes cost 20 + 32 more than 15 do.
constexpr size_t StringCost(size_t length) { return sizeof(std::string) + Allocation + (length > 15 ? length + Allocation : 0); }
constexpr size_t MapNodeCost = 128;  // node, bucket share and the entry the parser reads it through
constexpr size_t UnknownFieldCost = 2 * sizeof(google::protobuf::UnknownField);  // with the vector's growth slack
constexpr size_t UnknownSetCost = 64 + Allocation;                                 // a message's first unknown field
constexpr size_t GroupCost = sizeof(google::protobuf::UnknownFieldSet) + Allocation;

[[noreturn]] void Malformed() { throw SvgaFileException("SVGA file is not a movie message"); }

[[noreturn]] void Refuse(const std::string& what) { throw SvgaFileException("SVGA movie has more than " + what); }

// A cursor over borrowed bytes: it copies nothing, so the buffer must outlive it and the spans it
// hands out. _at never passes _end, because each read compares with what is left before it moves.
class Reader final {
public:
    explicit Reader(std::span<const uint8_t> bytes) : _at(bytes.data()), _end(bytes.data() + bytes.size()) {}

    [[nodiscard]] bool AtEnd() const { return _at == _end; }

    uint64_t ReadVarint() {
        uint64_t value = 0;
        // Seven bits a byte, lowest group first: AC 02 gives 0x2C + (2 << 7) = 300. The shifts run
        // from 0 to 63, so ten bytes are the most accepted; a tenth that still has its
        // continuation bit set is malformed.
        for (int shift = 0; shift < 70; shift += 7) {
            if (_at == _end) Malformed();
            const uint8_t byte = *_at++;
            value |= uint64_t{byte & 0x7fu} << shift;
            if ((byte & 0x80) == 0) return value;
        }
        Malformed();
    }

    std::span<const uint8_t> ReadBytes() {
        const uint64_t length = ReadVarint();
        // The length is compared in 64 bits before it is narrowed or added to the pointer, so a
        // huge value cannot wrap round. Zero is valid and gives an empty span.
        if (length > static_cast<uint64_t>(_end - _at)) Malformed();
        const std::span<const uint8_t> bytes(_at, static_cast<size_t>(length));
        _at += length;
        return bytes;
    }

    void Skip(size_t n) {
        if (n > static_cast<size_t>(_end - _at)) Malformed();
        _at += n;
    }

private:
    const uint8_t* _at;
    const uint8_t* _end;
};

struct Tag {
    uint32_t field;
    uint32_t wire;
};

Tag ReadTag(Reader& r) {
    const uint64_t tag = r.ReadVarint();
    // The low three bits are the wire type and the rest is the field number: 0x12 is field 2 of
    // type Len. Field number 0 is refused here, which lets Leaf index its list with field - 1.
    if (tag > UINT32_MAX || (tag >> 3) == 0) Malformed();
    return {static_cast<uint32_t>(tag >> 3), static_cast<uint32_t>(tag & 7)};
}

// Skips a scalar of the wire type; false for a type that is not a scalar.
bool SkipScalar(Reader& r, uint32_t wire) {
    switch (wire) {
    case Varint: (void)r.ReadVarint(); return true;
    case Fixed64: r.Skip(8); return true;
    case Fixed32: r.Skip(4); return true;
    // Nothing has been consumed in this case, so the caller can still read the payload.
    default: return false;
    }
}

class Scanner final {
public:
    Tally tally;

    void Movie(std::span<const uint8_t> bytes) {
        Walk(bytes, 0, [&](Tag t, Reader& r) {
            if (t.wire != Len) return false;
            switch (t.field) {
            case 1: String(r.ReadBytes()); return true;
            // A singular message that occurs twice is charged twice, though the parser merges the
            // two, so the tally errs on the high side.
            case 2: Leaf<MovieParams>(r.ReadBytes(), 1, false, {Fixed32, Fixed32, Varint, Varint}); return true;
            case 3: Image(r.ReadBytes()); return true;
            case 4: Sprite(r.ReadBytes()); return true;
            case 5: Audio(r.ReadBytes()); return true;
            default: return false;
            }
        });
    }

private:
    // Calls known(tag, reader) for each field; what it does not take is an unknown field, kept
    // by the parse and counted here.
    template <typename Known>
    void Walk(std::span<const uint8_t> bytes, int depth, Known known) {
        if (depth > MaxDepth) Malformed();
        Reader r(bytes);
        bool anyUnknown = false;
        while (!r.AtEnd()) {
            const Tag t = ReadTag(r);
            // A callback has to return false before it reads anything, because Unknown then reads
            // the same payload from just after the tag.
            if (known(t, r)) continue;
            // The set that holds a message's unknown fields is charged once, at the first of them;
            // later ones add just their own cost.
            if (!anyUnknown) Add(UnknownSetCost);
            anyUnknown = true;
            Unknown(r, t, depth);
        }
    }

    // A message of scalar fields only, numbered from 1 in the order of `wires`.
    template <typename T>
    void Leaf(std::span<const uint8_t> bytes, int depth, bool repeated, std::initializer_list<uint32_t> wires) {
        Add(MessageCost<T>(repeated));
        Walk(bytes, depth, [&](Tag t, Reader& r) {
            // A known number with another wire type counts as unknown: field 3 of MovieParams sent
            // as Fixed32 does not match its Varint in the list. The size test comes first because
            // it guards the index.
            if (t.field > wires.size() || wires.begin()[t.field - 1] != t.wire) return false;
            return SkipScalar(r, t.wire);
        });
    }

    void Image(std::span<const uint8_t> entry) {
        // Counts entries on the wire, so two with the same key count as two. The test precedes the
        // walk, so the first entry over the bound is not read.
        if (++tally.images > SvgaLimits::MaxImages) Refuse(std::to_string(SvgaLimits::MaxImages) + " images");
        Add(MapNodeCost);
        std::span<const uint8_t> value;
        Walk(entry, 1, [&](Tag t, Reader& r) {
            if (t.wire != Len || (t.field != 1 && t.field != 2)) return false;
            const auto bytes = r.ReadBytes();
            String(bytes);
            if (t.field == 2) value = bytes;  // the last one is kept
            return true;
        });
        // Done after the walk, since a later value field replaces an earlier one. An entry without
        // field 2 passes an empty span.
        tally.pixels += TesselEngine::ImageConversion::DeclaredPixels(value);
        if (tally.pixels > SvgaLimits::MaxPixels) Refuse(std::to_string(SvgaLimits::MaxPixels) + " image pixels in all");
    }

    void Sprite(std::span<const uint8_t> bytes) {
        if (++tally.sprites > SvgaLimits::MaxSprites) Refuse(std::to_string(SvgaLimits::MaxSprites) + " sprites");
        Add(MessageCost<SpriteEntity>(true));
        int frames = 0;
        Walk(bytes, 1, [&](Tag t, Reader& r) {
            if (t.wire != Len || (t.field != 1 && t.field != 2)) return false;
            if (t.field == 1) {
                String(r.ReadBytes());
                return true;
            }
            // One bound is per sprite, with frames starting again from 0, and the other runs over
            // all sprites in the tally. Many sprites that each keep to the first can still cross
            // the second.
            if (++frames > SvgaLimits::MaxFrames) Refuse(std::to_string(SvgaLimits::MaxFrames) + " frames in a sprite");
            if (++tally.spriteFrames > SvgaLimits::MaxSpriteFrames) {
                Refuse(std::to_string(SvgaLimits::MaxSpriteFrames) + " sprite frames in all");
            }
            Frame(r.ReadBytes());
            return true;
        });
    }

    void Frame(std::span<const uint8_t> bytes) {
        Add(MessageCost<FrameEntity>(true));
        int shapes = 0;
        Walk(bytes, 2, [&](Tag t, Reader& r) {
            if (t.field == 1 && t.wire == Fixed32) return SkipScalar(r, t.wire);
            if (t.wire != Len) return false;
            switch (t.field) {
            case 2: Leaf<Layout>(r.ReadBytes(), 3, false, {Fixed32, Fixed32, Fixed32, Fixed32}); return true;
            case 3: Leaf<Transform>(r.ReadBytes(), 3, false, {Fixed32, Fixed32, Fixed32, Fixed32, Fixed32, Fixed32}); return true;
            case 4: String(r.ReadBytes()); return true;
            case 5:
                // The counter belongs to this call, so the bound is per frame; over the whole
                // movie, shapes are limited through the memory that Shape adds.
                if (++shapes > SvgaLimits::MaxShapesPerFrame) Refuse(std::to_string(SvgaLimits::MaxShapesPerFrame) + " shapes in a frame");
                Shape(r.ReadBytes());
                return true;
            default: return false;
            }
        });
    }

    void Shape(std::span<const uint8_t> bytes) {
        using Entity = ShapeEntity;
        Add(MessageCost<Entity>(true));
        Walk(bytes, 3, [&](Tag t, Reader& r) {
            if (t.field == 1 && t.wire == Varint) return SkipScalar(r, t.wire);
            if (t.wire != Len) return false;
            switch (t.field) {
            case 2:
                Add(MessageCost<Entity::ShapeArgs>(false));
                // The inner callback must read from ar, the reader over the arguments' own bytes;
                // reading from r would eat the style's following fields.
                Walk(r.ReadBytes(), 4, [&](Tag a, Reader& ar) {
                    if (a.field != 1 || a.wire != Len) return false;
                    String(ar.ReadBytes());
                    return true;
                });
                return true;
            case 3: Leaf<Entity::RectArgs>(r.ReadBytes(), 4, false, {Fixed32, Fixed32, Fixed32, Fixed32, Fixed32}); return true;
            case 4: Leaf<Entity::EllipseArgs>(r.ReadBytes(), 4, false, {Fixed32, Fixed32, Fixed32, Fixed32}); return true;
            case 10: Style(r.ReadBytes()); return true;
            case 11: Leaf<Transform>(r.ReadBytes(), 4, false, {Fixed32, Fixed32, Fixed32, Fixed32, Fixed32, Fixed32}); return true;
            default: return false;
            }
        });
    }

    void Style(std::span<const uint8_t> bytes) {
        using Entity = ShapeEntity::ShapeStyle;
        Add(MessageCost<Entity>(false));
        Walk(bytes, 4, [&](Tag t, Reader& r) {
            if ((t.field == 1 || t.field == 2) && t.wire == Len) {
                Leaf<Entity::RGBAColor>(r.ReadBytes(), 5, false, {Fixed32, Fixed32, Fixed32, Fixed32});
                return true;
            }
            static constexpr uint32_t scalars[] = {Fixed32, Varint, Varint, Fixed32, Fixed32, Fixed32, Fixed32};  // fields 3 to 9
            // The range test must come first, because it guards the index: field 5 looks at
            // scalars[2], a Varint, while field 10 does not reach the array.
            if (t.field < 3 || t.field > 9 || scalars[t.field - 3] != t.wire) return false;
            return SkipScalar(r, t.wire);
        });
    }

    void Audio(std::span<const uint8_t> bytes) {
        if (++tally.audios > SvgaLimits::MaxAudios) Refuse(std::to_string(SvgaLimits::MaxAudios) + " audio entries");
        Add(MessageCost<AudioEntity>(true));
        Walk(bytes, 1, [&](Tag t, Reader& r) {
            if (t.field == 1 && t.wire == Len) {
                String(r.ReadBytes());
                return true;
            }
            if (t.field < 2 || t.field > 5 || t.wire != Varint) return false;
            return SkipScalar(r, t.wire);
        });
    }

    void String(std::span<const uint8_t> bytes) { Add(StringCost(bytes.size())); }

    // An unknown field (a group with all it holds) at `depth`.
    void Unknown(Reader& r, Tag t, int depth) {
        Add(UnknownFieldCost);
        if (SkipScalar(r, t.wire)) return;
        if (t.wire == Len) {
            Add(StringCost(r.ReadBytes().size()));
            return;
        }
        // A group start, a stray group end or an unassigned wire type gets here, and just the
        // first is legal. From the top message, at depth 0, a hundred groups may nest; the next
        // one is refused.
        if (t.wire != StartGroup || depth + 1 > MaxDepth) Malformed();
        Add(GroupCost);
        for (;;) {
            if (r.AtEnd()) Malformed();
            const Tag inner = ReadTag(r);
            // A group carries no length, so its end is found by tag: field 3 opens with 0x1B and
            // must close with 0x1C. An inner group consumes its own end in the recursive call, so
            // an end seen here has to be this group's.
            if (inner.wire == EndGroup) {
                if (inner.field != t.field) Malformed();
                return;
            }
            Unknown(r, inner, depth + 1);
        }
    }

    void Add(size_t bytes) {
        // Tested after every addition, so the total is over the bound by one item at most when the
        // scan stops.
        tally.messageBytes += bytes;
        if (tally.messageBytes > SvgaLimits::MaxMessageBytes) {
            Refuse("a message of " + std::to_string(SvgaLimits::MaxMessageBytes) + " bytes once parsed");
        }
    }
};

} // namespace

Tally Scan(std::span<const uint8_t> message) {
    Scanner scanner;
    scanner.Movie(message);
    return scanner.tally;
}

} // namespace Svga::SvgaWireScan
