/*
 * Draws the editor's two side windows and turns clicks into commands. The left one deals with the
 * file, the header and the target list, the right one with the tools and the selected target.
 * Controls write straight into the edited data where a plain value will do, and go through the
 * editor or the target where other state must follow. Both windows and the view share the
 * selection, which is checked before they use it; an added or copied target becomes the selection
 * when it arrives, which may be later than the click.
 */
#include "tools/editor/StageEditorControls.h"

#include <imgui.h>
#include <imgui_stdlib.h>

#include "engine/core/Text.h"
#include "tools/editor/NewAnimationEditor.h"
#include "tools/editor/StageSource.h"

namespace wm {
namespace {

constexpr float kSideWidth = EditorView::kSideWidth, kLabelWidth = 90;
constexpr Vec3 kNewTargetPlace{0, 0, 18};
constexpr float kMetresPerPixel = 0.02f, kSecondsPerPixel = 0.02f, kLongestStep = 600;

// The position in these lists is the enum's value: ShowTools casts the index to a tool and Choose
// does the same for the words below, so their order must match the enums.
constexpr std::array kTools{"Slide", "Ground", "Turn", "Scale"};
constexpr std::array kMoveWords{"still", "steady", "hops", "still (old)", "eased"};
constexpr std::array kTurnWords{"still", "steady", "swing"};
constexpr std::array kScaleWords{"still", "steady"};
constexpr std::array kCircleWords{"once", "loop"};

/// The names of the resources in a folder, without the folder.
std::vector<std::string> NamesIn(const std::string& folder, std::string_view extension) {
    std::vector<std::string> names = GetResources().List(folder, extension);
    for (std::string& name : names) name.erase(0, folder.size());
    return names;
}

bool IsPlaceable(std::string_view name) {
    return (name.starts_with("pkTarget_") || name.starts_with("pkProp")) && !name.ends_with("chips");
}

void BeginSide(const char* title, float x) {
    ImGui::SetNextWindowPos({x, 0});
    ImGui::SetNextWindowSize({kSideWidth, ScreenSize().y});
    ImGui::Begin(title, nullptr, ImGuiWindowFlags_NoMove | ImGuiWindowFlags_NoResize | ImGuiWindowFlags_NoCollapse);
    ImGui::PushItemWidth(-kLabelWidth);
}

void EndSide() {
    ImGui::PopItemWidth();
    ImGui::End();
}

bool Section(const char* title) {
    return ImGui::CollapsingHeader(title, ImGuiTreeNodeFlags_DefaultOpen);
}

bool NextButton(const char* label) {
    ImGui::SameLine();
    return ImGui::Button(label);
}

template <class Enum, std::size_t N>
bool Choose(const char* label, Enum& value, const std::array<const char*, N>& names) {
    int index = static_cast<int>(value);
    if (!ImGui::Combo(label, &index, names.data(), N, N)) return false;
    value = static_cast<Enum>(index);
    return true;
}

/// The name that was picked in this frame, if any.
std::optional<std::string> Pick(const char* label, const std::string& shown,
                                const std::function<std::vector<std::string>()>& list) {
    std::optional<std::string> picked;
    if (!ImGui::BeginCombo(label, shown.c_str(), ImGuiComboFlags_HeightLarge)) return picked;
    // The list is asked for only while the popup is open, and again in each such frame.
    for (const std::string& name : list()) {
        if (ImGui::Selectable(name.c_str(), name == shown)) picked = name;
    }
    ImGui::EndCombo();
    return picked;
}

bool DragVector(const char* label, Vec3& value, float perPixel) {
    // Minimum and maximum are both 0, which Dear ImGui takes as no limit. Passing &value.x relies
    // on x, y and z lying side by side.
    return ImGui::DragFloat3(label, &value.x, perPixel, 0, 0, "%.2f");
}

void DragSeconds(const char* label, float& seconds) {
    ImGui::DragFloat(label, &seconds, kSecondsPerPixel, 0, kLongestStep, "%.2f s", ImGuiSliderFlags_AlwaysClamp);
}

// Text after ## is not shown but lets Dear ImGui tell controls with the same label apart, such as
// the "for" of move, turn and scale.
void ShowStep(OnceAnimation& step) {
    Choose("Move", step.animation_Pos_Type, kMoveWords);
    DragSeconds("for##move", step.AP_Time);
    if (step.animation_Pos_Type != Animation_Pos_Type::JingZhi) DragVector("by##move", step.AP_Pos, kMetresPerPixel);
    if (step.animation_Pos_Type == Animation_Pos_Type::TiaoYue) {
        ImGui::DragFloat("height", &step.AP_Jump_Height, kMetresPerPixel, 0, 0, "%.2f");
        ImGui::InputInt("hops", &step.AP_Jump_Number);
    }
    Choose("Turn", step.animation_Rot_Type, kTurnWords);
    // A still turn with a time left over keeps its controls, so that the time can be seen and set
    // to 0.
    if (step.animation_Rot_Type != Animation_Rot_Type::JingZhi || step.AR_Time > 0) {
        DragSeconds("for##turn", step.AR_Time);
        DragVector("by##turn", step.AR_Rot, 1);
    }
    // The scale is a size to reach, not a change, so a zero one would shrink the target to
    // nothing; it starts from 1 instead.
    if (Choose("Scale##step", step.animation_Sca_Type, kScaleWords) && step.AS_Sca == Vec3()) step.AS_Sca = Vec3(1);
    if (step.animation_Sca_Type != Animation_Sca_Type::JingZhi || step.AS_Time > 0) {
        DragSeconds("for##scale", step.AS_Time);
        DragVector("to##scale", step.AS_Sca, kMetresPerPixel);
    }
}

/// A new step takes back what the others have moved, so that a loop stays in place.
OnceAnimation NextStep(const std::vector<OnceAnimation>& steps) {
    OnceAnimation step{.animation_Pos_Type = Animation_Pos_Type::PingYi, .AP_Time = 2};
    // After moves of (2, 0, 0) and (0, 1, 0) this gives (-2, -1, 0). With no steps, or with steps
    // that already cancel out, the sum is zero and the new step would go nowhere, so it moves to
    // the right instead.
    for (const OnceAnimation& earlier : steps) step.AP_Pos -= earlier.AP_Pos;
    if (step.AP_Pos == Vec3()) step.AP_Pos = kRight;
    return step;
}

std::string Title(const NewTargetEditor& target) {
    return fmt::format("{}  {}", target.TargetID, target.GetObject().Name());
}

// Goes by the tree, not by the id. The carrier at the top is no target, so the result there is
// null and a climb from father to father ends.
NewTargetEditor* FatherOf(const NewTargetEditor& target) {
    return target.GetObject().Parent()->Get<NewTargetEditor>();
}

}  // namespace

WINDMARK_COMPONENT(StageEditorControls);

void StageEditorControls::Start() {
    // StageEditor makes the editor in its Awake, so it is fetched in Start and not earlier.
    mEditor = Require<StageEditor>().Editor();
    mEditor->StartNewStage();
    mScenes = NamesIn("Prefabs/Scene/", ".xml");
    std::ranges::copy_if(NamesIn("Prefabs/Item/", ".xml"), std::back_inserter(mTemplates), IsPlaceable);
}

void StageEditorControls::ShowControls() {
    if (mSelected && !mSelected->IsRunning()) mSelected = nullptr;
    BeginSide("Stage", 0);
    ShowFile();
    // Tested after ShowFile, since opening an unreadable stage there leaves NowStageData empty.
    if (mEditor->NowStageData && Section("Header")) ShowHeader(*mEditor->NowStageData);
    if (mEditor->NowStageData && Section("Targets")) ShowTargetList();
    EndSide();

    BeginSide("Target", ScreenSize().x - kSideWidth);
    ShowTools();
    if (mSelected) ShowTarget(*mSelected);
    EndSide();

    mView.Update(*mEditor, mSelected);
}

void StageEditorControls::ShowFile() {
    if (const auto id = Pick("Open", "a stage...", [] { return NamesIn("StageData/", ".txt"); })) Open(*id);
    if (ImGui::Button("New")) mEditor->StartNewStage();
    if (NextButton("Paste stage text")) mEditor->LoadBasicStageData(Trim(World::Current().GetHost().Clipboard()));
    if (NextButton("Save")) Save();
    // The message goes in as an argument, so a % in a stage id is not read as a format.
    ImGui::TextWrapped("%s", mMessage.c_str());
}

void StageEditorControls::Open(std::string id) {
    mMessage.clear();
    // LoadStageData takes the id from the header, so a bare one is put there first.
    mEditor->NowStageData = NewStageData{.StageSceneName = std::move(id)};
    mEditor->LoadStageData();
}

void StageEditorControls::Save() {
    try {
        mEditor->SaveStageData();
        mMessage = fmt::format("Saved stage {}.", mEditor->NowStageData->StageSceneName);
    } catch (const std::exception& error) {
        mMessage = fmt::format("Not saved. {}", error.what());
    }
}

void StageEditorControls::ShowHeader(NewStageData& stage) {
    ImGui::InputText("Id", &stage.StageSceneName);
    Choose("Mode", stage.mModleType, StageSource::kModes);
    if (const auto scene = Pick("World", stage.newStageMapName, [this] { return mScenes; })) {
        stage.newStageMapName = *scene;
        mEditor->CreateMap();
    }
    const bool isTimed = stage.mModleType == ModelType::PveLimit || stage.mModleType == ModelType::PveHostage;
    ImGui::InputInt(isTimed                                    ? "Seconds"
                    : stage.mModleType == ModelType::PveZombie ? "Lost at, m"
                                                               : "Arrows",
                    &stage.Condition);
    // InputInt3 needs three neighbouring ints, so the scores go through an array and come back
    // when one was changed.
    std::array stars{stage.NeedScore1, stage.NeedScore2, stage.NeedScore3};
    if (ImGui::InputInt3("Stars at", stars.data()))
        std::tie(stage.NeedScore1, stage.NeedScore2, stage.NeedScore3) = std::tuple_cat(stars);
    ImGui::InputInt("Wind level", &stage.WindLevel);
}

void StageEditorControls::ShowTargetList() {
    if (const auto name = Pick("Add", "a template...", [this] { return mTemplates; })) {
        mEditor->AddTarget(*name, kNewTargetPlace, WhileAlive([this](NewTargetEditor& added) { mSelected = added; }));
    }
    for (NewTargetEditor* target : mEditor->Targets()) {
        std::string line = Title(*target);
        // One indent for each father up the chain, so a target two levels down is set in by twelve
        // spaces.
        for (const NewTargetEditor* father = FatherOf(*target); father; father = FatherOf(*father))
            line.insert(0, "      ");
        ImGui::PushID(target);
        if (ImGui::Selectable(line.c_str(), target == mSelected)) mSelected = target;
        ImGui::PopID();
    }
}

void StageEditorControls::ShowTools() {
    if (ImGui::Button("Play")) mEditor->AllAnimationPlay();
    if (NextButton("Stop")) mEditor->AllAnimationStop();
    if (NextButton("Archer's view")) mView.LookAsArcher();
    for (std::size_t i = 0; i < kTools.size(); ++i) {
        const auto tool = static_cast<EditorView::Tool>(i);
        if (i > 0) ImGui::SameLine();
        if (ImGui::RadioButton(kTools[i], mView.tool == tool)) mView.tool = tool;
    }
    ImGui::TextDisabled("Left: pick, drag.  Right: circle.  Wheel: zoom.");
}

void StageEditorControls::ShowTarget(NewTargetEditor& target) {
    ImGui::Separator();
    ImGui::TextUnformatted(Title(target).c_str());
    if (ImGui::Button("Copy"))
        mEditor->CopyTarget(target, WhileAlive([this](NewTargetEditor& copy) { mSelected = copy; }));
    // The object lives until the end of the frame, so the rest of this method may still use it.
    if (NextButton("Delete")) mEditor->DeleteTarget(target);

    NewTargetEditor::Placement placement = target.GetPlacement();
    bool moved = DragVector("Position", placement.position, kMetresPerPixel);
    // The |= makes its call whatever moved holds, where || would leave out the later controls in a
    // frame in which an earlier one moved.
    moved |= DragVector("Rotation", placement.euler, 1);
    moved |= DragVector("Size", placement.scale, kMetresPerPixel);
    // Place ends the preview and wraps the angles, so it must not run for a target that is merely
    // shown.
    if (moved) target.Place(placement);

    ShowFather(target);
    Choose("Kind", target.targetType, StageSource::kTargetTypes);
    Choose("Death", target.deathType, StageSource::kDeathTypes);
    ImGui::InputInt("Hit points", &target.TargetHP);
    ImGui::Checkbox("Arrows pass through", &target.IsPierce);
    if (bool moves = target.moveType() == MoveType::Move; ImGui::Checkbox("Moves", &moves)) {
        target.SetMoveType(moves ? MoveType::Move : MoveType::Static);
        if (moves) target.Motion()->circleType = CircleType::Loop;
    }
    if (NewAnimationEditor* motion = target.Motion()) ShowMotion(*motion);
}

void StageEditorControls::ShowFather(NewTargetEditor& target) {
    const NewTargetEditor* father = FatherOf(target);
    if (!ImGui::BeginCombo("Rides on", father ? Title(*father).c_str() : "nothing")) return;
    if (ImGui::Selectable("nothing")) mEditor->SetFather(target, nullptr);
    // Targets() returns a list of its own, so SetFather can rearrange the tree inside the loop.
    for (NewTargetEditor* other : mEditor->Targets()) {
        // Leaves out the target itself and what it carries, which SetFather would refuse.
        if (other->GetObject().IsWithin(target.GetObject())) continue;
        ImGui::PushID(other);
        if (ImGui::Selectable(Title(*other).c_str(), other == father)) mEditor->SetFather(target, other);
        ImGui::PopID();
    }
    ImGui::EndCombo();
}

void StageEditorControls::ShowMotion(NewAnimationEditor& motion) {
    std::vector<OnceAnimation>& steps = motion.OnceAnimationList;
    Choose("Plays", motion.circleType, kCircleWords);
    if (ImGui::Button("Add step")) steps.push_back(NextStep(steps));
    ImGui::SameLine();
    ImGui::SetNextItemWidth(-kLabelWidth);
    ImGui::InputTextWithHint("##order", "order, as 312", &motion.StrNewList);
    if (NextButton("Reorder")) mMessage = motion.SetNewList() ? "" : "The order may hold only the numbers of steps.";

    for (int i = 0; i < std::ssize(steps); ++i) {
        const bool isPlaying = motion.Is_Moving() && motion.NowAnimationID() == i;
        bool keep = true;
        ImGui::PushID(i);
        // What follows ### makes up the header's id, so it stays open or shut when "(playing)"
        // comes and goes.
        if (ImGui::CollapsingHeader(fmt::format("Step {}{}###step", i + 1, isPlaying ? "  (playing)" : "").c_str(),
                                    &keep, ImGuiTreeNodeFlags_DefaultOpen)) {
            ShowStep(steps[i]);
        }
        ImGui::PopID();
        // Stepping back keeps the next step from being skipped: when index 1 of three steps is
        // erased, i falls to 0, rises to 1 and meets the step that was at 2.
        if (!keep) steps.erase(steps.begin() + i--);
    }
}

}  // namespace wm
