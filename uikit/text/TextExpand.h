// A mesh effect on a UI label: a four-corner colour gradient on every glyph, extra letter and
// line spacing, and underline or strike-through lines drawn with a solid part of the font's
// texture, under all the text or under chosen character ranges. It reads the label's text
// generator records of the rebuild (characters, lines, visible count) and takes the label's mesh as
// six vertices a glyph (top left, top right, bottom right, bottom right, bottom left, top left).
#pragma once

#include "engine/UI/BaseMeshEffect.h"
#include "engine/UI/Text.h"
#include "engine/UI/TextGenerator.h"
#include "engine/UI/VertexHelper.h"

#include <array>
#include <utility>
#include <vector>

namespace QuenFramework::UI::TextExpand {

class TextExpand final : public TesselEngine::BaseMeshEffect {
public:
    using Color32 = TesselEngine::Color32;

    TextExpand() = default;
    TextExpand(const TextExpand&) = default;

    bool useGradientColor = false;        // 是否使用渐变色
    Color32 gradientColor1;               // 左上颜色
    Color32 gradientColor2;               // 右上颜色
    Color32 gradientColor3;               // 左下颜色
    Color32 gradientColor4;               // 右下颜色
    bool useAlign = false;                // 是否开启对齐
    float wordSpace = 0;                  // 字间距
    float lineSpace = 0;                  // 行间距
    bool useUnderline = false;            // 是否显示下划线
    bool ignoreBreakSign = true;          // 下划线是否忽略换行符
    bool lineHeightJustify = true;        // 行高是否两端扩展,否则向下扩展
    float lineOffset = 0;
    Color32 lineColor;
    bool lineAlignToMiddle = false;       // 横线对齐到行的上下中间
    bool useCustomLineIndexArray = false; // 是否使用customLineIndexArray来作为显示线的起止依据,否则是全文字段显示
    std::vector<std::pair<int, int>> customLineIndexArray;

    // 下划线宽度 (0..100); the half is kept with it.
    [[nodiscard]] float lineHeight() const { return _lineHeight; }
    void SetLineHeight(float height);

    void ModifyMesh(TesselEngine::VertexHelper& vh) override;

private:
    [[nodiscard]] int LineOf(int c) const;
    [[nodiscard]] float Base(int k) const;
    [[nodiscard]] float CursorX(int c) const;
    void CountColumns(const std::vector<int>& quadCharacters);
    void Segment(int start, int end, float base);
    void AllLines();
    void CustomRanges();

    float _lineHeight = 1.5f;
    float _lineHeightHalf = 0.75f;

    // Working state of one rebuild.
    const TesselEngine::Text* text = nullptr;
    std::vector<TesselEngine::UICharInfo> characters;
    std::vector<TesselEngine::UILineInfo> lines;
    std::array<Color32, 6> gradientColors{};
    std::vector<bool> textChars;  // per character: a line feed
    std::vector<int> columns;     // per character: the glyphs before it on its line
    std::vector<TesselEngine::UIVertex> stream;
    int characterCountVisible = 0;
    float pixelsPerUnit = 1;
    TesselEngine::Vector2 starUV;  // the middle of the "*" glyph; (0, 0) without a font texture
    std::array<TesselEngine::UIVertex, 6> underlineUIVertexs{};
};

} // namespace QuenFramework::UI::TextExpand
