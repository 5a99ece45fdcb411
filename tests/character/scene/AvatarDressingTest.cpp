// Dressing the dress-up avatar over the peers: the suit against tops and pants, the body's
// visible skin, socks that follow the shoes, face materials, backgrounds, the dressing order of
// a worn list, and a failed attach that leaves the slot as it was.
#include "tests/character/support/CharacterSceneFixture.h"

namespace QuenCharacterTest {
namespace {

using Strings = std::vector<std::string>;

// The material names of a mesh's slots.
Strings SlotNames(const TesselEngine::SkinnedMeshRenderer& mesh) {
    Strings names;
    // An empty slot gets a placeholder name and is not skipped, so a name's index is still its
    // slot's index.
    for (const auto& material : mesh.sharedMaterials()) names.push_back(material != nullptr ? material->name() : "<empty>");
    return names;
}

TEST_F(CharacterSceneTest, SuitReplacesTopsAndPantsAndTheirDefaultsReturn) {
    ASSERT_TRUE(OpenCharacter());
    // These pointers are fetched once and used throughout: a change of outfit replaces what a part
    // holds, not the part itself.
    auto* tops = Avatar().GetParts<TopsParts>();
    auto* pants = Avatar().GetParts<PantsParts>();
    auto* suit = Avatar().GetParts<SuitParts>();

    ASSERT_TRUE(Choose(1091));
    EXPECT_EQ(suit->OutfitID, 1091);
    // GameObjectID tells whether anything is attached and OutfitID which outfit it is. A
    // GameObjectID of 0 means an empty slot, while an OutfitID of 0 with something attached means
    // the default piece.
    EXPECT_EQ(tops->GameObjectID, 0) << "no tops under a suit";
    EXPECT_EQ(pants->GameObjectID, 0);
    EXPECT_EQ(Selected(1, 1), 0);
    EXPECT_EQ(Selected(1, 2), 0);
    EXPECT_EQ(ShownBody(), (Strings{"Hand", "Leg_Calf"})) << "the suit's segments and the shoes'";

    ASSERT_TRUE(Choose(1101));
    EXPECT_EQ(suit->GameObjectID, 0) << "tops take the suit off";
    EXPECT_EQ(tops->OutfitID, 1101);
    // Choosing tops brings back the pants too, since the suit had covered both. They are the
    // default ones: outfit 0, but with an attached object.
    EXPECT_EQ(pants->OutfitID, 0) << "the default pants are back";
    EXPECT_NE(pants->GameObjectID, 0);
    EXPECT_EQ(Selected(1, 0), 0);
    EXPECT_EQ(ShownBody(), (Strings{"Arm", "Hand", "Leg_Calf"}));

    ASSERT_TRUE(Choose(1091));
    // The same outfit with cancel set takes it off. Nothing else is chosen here, so tops and pants
    // both have to come back by themselves.
    ASSERT_TRUE(Choose(1091, /*cancel*/ true));
    EXPECT_EQ(suit->GameObjectID, 0);
    EXPECT_NE(tops->GameObjectID, 0) << "taking the suit off brings back the default tops";
    EXPECT_NE(pants->GameObjectID, 0);
    EXPECT_EQ(tops->OutfitID, 0);
    // The outfit id of 0 alone does not show what is attached, so the object's name is checked as
    // well.
    EXPECT_EQ(Avatar().Avatar()->GetAvatarParts(tops->GameObjectID)->name(), "Tops_00000");
}

TEST_F(CharacterSceneTest, SocksStayOnAcrossAShoesChange) {
    ASSERT_TRUE(OpenCharacter());
    auto* shoes = Avatar().GetParts<ShoesParts>();
    auto* body = Avatar().GetParts<BodyParts>();
    ASSERT_FALSE(shoes->SkinnedMeshs.empty());
    // The socks are the last material slot of the shoes' mesh, which is why back() is read
    // throughout this test.
    EXPECT_EQ(SlotNames(*shoes->SkinnedMeshs.front()).back(), "Socks_00000") << "socks never chosen leave the shoes as they came";

    ASSERT_TRUE(Choose(1121));
    EXPECT_EQ(SlotNames(*shoes->SkinnedMeshs.front()).back(), "Socks_01121");
    for (const auto& leg : body->GetLegsSkinnedMeshRenderers()) {
        SCOPED_TRACE(leg->name());
        // The legs' meshes have other slots besides the socks, so a name without Socks in it
        // passes and a sock slot must show the chosen pair.
        for (const auto& name : SlotNames(*leg)) EXPECT_TRUE(name.find("Socks") == std::string::npos || name == "Socks_01121") << name;
    }

    ASSERT_TRUE(Choose(1132));
    EXPECT_EQ(shoes->OutfitID, 1132);
    // The new shoes bring their own meshes, so the list is read again here; a mesh kept from
    // before the change would be the old pair's.
    ASSERT_FALSE(shoes->SkinnedMeshs.empty());
    EXPECT_EQ(shoes->SkinnedMeshs.front()->gameObject()->parentObject()->name(), "Shoes_01132");
    EXPECT_EQ(SlotNames(*shoes->SkinnedMeshs.front()).back(), "Socks_01121") << "the chosen socks follow onto the new shoes";

    ASSERT_TRUE(Choose(1121, /*cancel*/ true));
    EXPECT_EQ(SlotNames(*shoes->SkinnedMeshs.front()).back(), "Socks_00000") << "taking the socks off puts the default socks on";
}

TEST_F(CharacterSceneTest, WornListIsDressedTopsAndPantsLastWithoutTheSuit) {
    ASSERT_TRUE(OpenCharacter());
    // Each entry is type, part, id, and the list is out of order on purpose: tops come first and a
    // suit sits in the middle.
    const std::vector<OutfitInfo> worn = {{1, 1, 1102}, {0, 1, 1021}, {1, 0, 1091}, {1, 4, 1132}, {1, 2, 1112}};
    const auto ordered = World().ChangeOutfits(worn, false);
    std::vector<int32_t> ids;
    for (const auto& info : ordered) ids.push_back(info.OutfitID);
    // Suit 1091 is dropped, 1021 and 1132 keep their order from the list, and tops 1102 and pants
    // 1112 move to the end.
    EXPECT_EQ(ids, (std::vector<int32_t>{1021, 1132, 1102, 1112}));
    ASSERT_TRUE(Loaded({1102, 1132, 1112}));
    // The pants are the last to be dressed, so once they are on, the tops and shoes can be checked
    // without a further wait.
    ASSERT_TRUE(StepUntil([] { return PartOutfit("Pants") == 1112; }));
    EXPECT_EQ(PartOutfit("Tops"), 1102);
    EXPECT_EQ(PartOutfit("Shoes"), 1132);
    EXPECT_EQ(Avatar().GetSuitPartID(), 0);
}

TEST_F(CharacterSceneTest, SameOutfitIsNotAttachedTwiceButAFaceMaterialIsCutAgain) {
    ASSERT_TRUE(OpenCharacter());
    auto* tops = Avatar().GetParts<TopsParts>();
    // The instance id changes with each attach, so an unchanged id proves that the second choice
    // attached nothing.
    const int32_t instance = tops->GameObjectID;
    ASSERT_TRUE(Choose(1101));
    EXPECT_EQ(tops->GameObjectID, instance) << "the worn tops stay the same instance";

    auto* head = Avatar().GetParts<HeadParts>();
    const auto& face = *head->FaceSkinnedMeshRenderers().front();
    ASSERT_TRUE(Choose(1042));
    EXPECT_EQ(SlotNames(face)[1], "Mouth_01042");
    // This is a copy of the slot list; editing it changes nothing on the mesh until
    // SetSharedMaterials hands it back.
    auto slots = face.sharedMaterials();
    // Emptying the slot removes the material name by which a face outfit finds its slot.
    slots[1] = nullptr;
    head->FaceSkinnedMeshRenderers().front()->SetSharedMaterials(slots);
    ASSERT_TRUE(Choose(1042));
    EXPECT_EQ(SlotNames(face)[1], "<empty>") << "an emptied slot no longer matches";
    slots[1] = std::make_shared<TesselEngine::Material>(TesselEngine::Shader::Find("Standard"));
    // A material with mouth in upper case and another ending: the slot must be found by the kind
    // of material, whatever the letter case, and its material replaced although 1042 is already
    // the chosen outfit.
    slots[1]->SetName("MOUTH_OLD");
    head->FaceSkinnedMeshRenderers().front()->SetSharedMaterials(slots);
    ASSERT_TRUE(Choose(1042));
    EXPECT_EQ(SlotNames(face)[1], "Mouth_01042") << "the same face outfit is cut again, matched in any letter case";
}

TEST_F(CharacterSceneTest, AFailedAttachKeepsTheSlotsOutfitSoItCanBeTriedAgain) {
    ASSERT_TRUE(OpenCharacter());
    auto* tops = Avatar().GetParts<TopsParts>();
    const int32_t instance = tops->GameObjectID;
    // Attaches directly from a bundle that lacks this prefab, going past the normal loading, so
    // that the attach itself is what fails.
    Avatar().AttachAvatarParts(1102, 1, 1, "Tops_01102", CharacterCreatureManager::AvatarAssetBundle(), {});
    EXPECT_EQ(tops->OutfitID, 1101) << "the common bundle holds no Tops_01102";
    EXPECT_EQ(tops->GameObjectID, instance);
    // IndexOf gives a position in the log, so 0 or more means the line was written.
    EXPECT_GE(IndexOf("==Character== AttachAvatarParts Path=Assets/Bundles/Character/BodyPart/Male/Tops/Tops_01102/Tops_01102.prefab Error"), 0);

    // This works because the slot still says 1101. Had the failed attach recorded 1102, this
    // choice would count as already worn and be left out.
    ASSERT_TRUE(Choose(1102));
    EXPECT_EQ(tops->OutfitID, 1102) << "the retry is not taken for a repeat";
    EXPECT_NE(tops->GameObjectID, instance);
}

TEST_F(CharacterSceneTest, BackgroundsSwapTheWallPanelAndRecordNoStep) {
    ASSERT_TRUE(OpenCharacter());
    auto* panel = TesselEngine::GameObject::Find("WallPanel")->GetComponent<TesselEngine::Renderer>();
    ASSERT_EQ(panel->sharedMaterial()->name(), "WallPanel_Default");
    bool done = false;
    World().ChangeOutfit(Config(1901), false, [&] { done = true; }, true);
    // The callback comes inside the call, ahead of the new picture, so the panel's material needs
    // a wait of its own below.
    EXPECT_TRUE(done) << "a background answers at once";
    ASSERT_TRUE(StepUntil([&] { return panel->sharedMaterial()->name() == "Background_1901"; }));
    EXPECT_EQ(Steps().StepCount(), 0u);
    // Id 0 puts the default panel back, and does so at once: the check follows without a wait.
    World().ChangeBackground(0);
    EXPECT_EQ(panel->sharedMaterial()->name(), "WallPanel_Default");
}

TEST_F(CharacterSceneTest, AFaceSuitWithoutConfigStillAnswersItsCaller) {
    ASSERT_TRUE(OpenCharacter());
    bool answered = false;
    // There is no suit 999, so no member will load and nothing could answer later; the callback
    // has to be called on this path itself.
    World().ChangeSuit(999, false, [&] { answered = true; }, true);
    EXPECT_TRUE(answered);
    EXPECT_GE(IndexOf("Character change suit config null id=999"), 0);
}

TEST_F(CharacterSceneTest, AFaceSuitDressesEveryMemberAndAnswersOnce) {
    ASSERT_TRUE(OpenCharacter());
    // The members are read from the same config table the change uses, so the test follows the
    // served suit and does not list its outfits.
    OutfitFaceSuitConfig suit;
    ASSERT_TRUE(CharacterConfigManager::Get().TryGetSuitConfig(12, suit));
    // A config with just a suit id set is enough for ChangeOutfit to dress the whole suit.
    OutfitConfig placeholder;
    placeholder.SuitID = 12;
    int answers = 0;
    World().ChangeOutfit(placeholder, false, [&] { ++answers; }, true);
    ASSERT_TRUE(StepUntil([&] { return answers > 0; }));
    // The wait ends at the first answer. Settling before the count is checked gives a second one,
    // such as one per member, the chance to appear.
    Settle();
    EXPECT_EQ(answers, 1);
    for (const auto& member : *suit.SuitOutfitList) {
        SCOPED_TRACE(member.OutfitID);
        // Some members may have no avatar part of their own; FindParts then gives null and the
        // member is passed over.
        if (auto* part = Avatar().FindParts(ChangeClothesUtils::GetPartString(member.Type, member.OutfitPart))) {
            EXPECT_EQ(part->OutfitID, member.OutfitID);
        }
    }
}

} // namespace
} // namespace QuenCharacterTest
