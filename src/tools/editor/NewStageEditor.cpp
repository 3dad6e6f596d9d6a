/*
 * Holds one stage as a header plus live target objects under a carrier, and turns the two back
 * into files. Loading replaces header, scene and targets; templates may come from the pool later,
 * so a request carries a number that shows on arrival whether a newer one has overtaken it.
 * Fathers are joined once the last target of a load is in, and Collect refuses to run before that.
 * Saving gathers and checks the records before it writes anything.
 */
#include "tools/editor/NewStageEditor.h"

#include "config/reader/TextValues.h"
#include "config/stages/NewStageDataTool.h"
#include "config/stages/StageDataManager.h"
#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/core/Text.h"
#include "engine/render/Camera.h"
#include "frame/GameLayerType.h"
#include "frame/pool/PoolManager.h"
#include "tools/editor/NewAnimationEditor.h"
#include "tools/editor/StageSource.h"

namespace wm {
namespace {

constexpr Vec3 kRigPosition{1000, 1000, 0}, kCarrierHeight{0, 0.15f, 0};
constexpr float kFieldOfView = 22.6f;

/// Hidden at once, since destruction waits for the end of the frame.
void Discard(Object& object) {
    object.SetActive(false);
    object.Destroy();
}

// Destroy takes effect at the end of the frame, so the child count and the indexes hold still
// during the loop.
void Empty(Object& carrier) {
    for (int i = 0; i < carrier.ChildCount(); ++i) Discard(carrier.Child(i));
}

void WriteOrThrow(const std::filesystem::path& file, std::string_view content) {
    if (!WriteFile(file, content)) throw std::runtime_error("Cannot write " + file.string());
}

void LogFields(std::string_view targetList) {
    const std::string fields = Without(targetList, "() ");
    for (const std::string_view field : SplitFilled(fields, ';')) Log::Info("item:::{}", field);
}

/// The battle finds a father by his id, so no other target may have it.
void CheckFathers(const std::vector<TargetData>& targets) {
    for (const TargetData& target : targets) {
        if (target.mFatherNodeID > 0 && std::ranges::count(targets, target.mFatherNodeID, &TargetData::mID) > 1) {
            throw std::runtime_error(fmt::format("Several targets have the father's id {}.", target.mFatherNodeID));
        }
    }
}

}  // namespace

WINDMARK_COMPONENT(StageEditor);

void StageEditor::Awake() {
    mEditor = World::Current().CreateObject("新版编辑器").Add<NewStageEditor>();
}

void NewStageEditor::Awake() {
    Object& rig = GetObject();
    rig.SetLocalPosition(kRigPosition);
    GaWorldMap = rig.AddChild("场景承载体");
    GaTargetParent = rig.AddChild("标靶承载体");
    GaCamera = rig.AddChild("相机承载体");
    GaOther = rig.AddChild("其他承载体");
    GaCamera->SetLocalPosition(kCarrierHeight);

    mCamera = GaCamera->AddChild("摄像机").Add<Camera>();
    // The camera hangs under the raised carrier, so its eye is 0.15 + 1.25 = 1.4 above the rig.
    mCamera->GetObject().SetLocalPosition(kEyeHeight);
    mCamera->fieldOfView = kFieldOfView;
    mCamera->depth = 100;
    mCamera->layerMask = ~MaskOf(GameLayerType::UI, GameLayerType::TopUI);

    // In a checkout, the resources are build/assets/Resources.
    StageFolder = GetResources().Root() / "StageData";
    // Three parents up from build/assets/Resources is the checkout itself, so the sources are
    // looked for in its assets/stages. Without that folder SourceFolder stays empty, and
    // SaveStageData writes no source.
    const std::filesystem::path sources =
        GetResources().Root().parent_path().parent_path().parent_path() / "assets" / "stages";
    if (std::filesystem::is_directory(sources)) SourceFolder = sources;
}

/// Whatever is put under the carrier becomes a target.
void NewStageEditor::Update() {
    for (Object* child : GaTargetParent->Children()) {
        if (child->IsActive()) child->GetOrAdd<NewTargetEditor>();
    }
}

void NewStageEditor::LoadStageData() {
    Show(NowStageData ? StageDataManager::LoadStageData(NowStageData->StageSceneName) : nullptr);
}

void NewStageEditor::LoadBasicStageData(std::string_view plainText) {
    Log::Info("读取数据：{}", plainText);
    Show(StageDataManager::StringToData(plainText));
}

void NewStageEditor::StartNewStage() {
    Show(std::make_shared<NewStageData>(NewStageData{.StageSceneName = "new",
                                                     .NeedScore1 = 10,
                                                     .NeedScore2 = 18,
                                                     .NeedScore3 = 25,
                                                     .Condition = 3,
                                                     .mModleType = ModelType::PveNormal,
                                                     .newStageMapName = "pkMeadow"}));
}

/// A stage that could not be read leaves no stage and no scene, but the targets as they were.
void NewStageEditor::Show(const std::shared_ptr<NewStageData>& stage) {
    // Set before CreateMap, which reads the scene's name from it, or finds no stage and just
    // clears the scene.
    NowStageData = stage ? std::optional(*stage) : std::nullopt;
    CreateMap();
    if (!stage) return;

    Empty(*GaTargetParent);
    LogFields(stage->Str_TargetData);
    // From here on the objects are the targets. Had the header kept its records, Collect would
    // append the objects' records to them and save each target twice.
    std::vector<TargetData> records = std::exchange(NowStageData->mTargets, {});
    std::erase_if(records, [](const TargetData& record) {
        const bool exists = PoolManager::HasPrefab(record.mPrefabName, PrefabType::Item);
        if (!exists) Log::Error("There is no target template \"{}\"", record.mPrefabName);
        return !exists;
    });
    mLoaded.assign(records.size(), nullptr);
    // The full count is set before the first request, because a target may arrive inside Create.
    // Counting up in the loop could reach zero again after the first arrival and join fathers too
    // early.
    mAwaited = static_cast<int>(records.size());
    const int load = ++mLoadNumber;
    for (std::size_t i = 0; i < records.size(); ++i) {
        NewTargetEditor::Create(records[i], *GaTargetParent, WhileAlive([this, load, i](NewTargetEditor& target) {
                                    // A target of an overtaken load must touch neither mLoaded nor
                                    // mAwaited, which by now describe the newer load; its index
                                    // could even lie past the end.
                                    if (load != mLoadNumber) return Discard(target.GetObject());
                                    mLoaded[i] = target;
                                    if (--mAwaited == 0) SetStageNode();
                                }));
    }
}

// Runs when all targets are in, since a son may arrive before his father. Going through mLoaded
// makes the order of siblings depend on the file and not on the arrivals.
void NewStageEditor::SetStageNode() {
    std::erase(mLoaded, nullptr);
    for (NewTargetEditor* target : mLoaded) {
        target->GetObject().MoveToFront();
        if (target->FatherAndSonID <= 0) continue;
        const auto father = std::ranges::find_if(
            mLoaded, [target](NewTargetEditor* other) { return other->TargetID == target->FatherAndSonID; });
        // The second test keeps the tree free of loops. If A names B and B names A, A goes under B
        // first; B then finds its father within itself, is reported and stays under the carrier.
        if (father == mLoaded.end() || (*father)->GetObject().IsWithin(target->GetObject())) {
            Log::Error("Create stage error: fatherNodeID{0}", target->FatherAndSonID);
        } else {
            target->GetObject().SetParent(&(*father)->GetObject());
        }
    }
}

void NewStageEditor::CreateMap() {
    Empty(*GaWorldMap);
    // Counted even when there is no stage, so that a scene asked for earlier is discarded when it
    // arrives late instead of filling the emptied carrier.
    const int request = ++mMapNumber;
    if (!NowStageData) return;
    PoolManager::Instance()->GetPrefab(NowStageData->newStageMapName, GaWorldMap, PrefabType::Scene,
                                       WhileAlive([this, request](Object& scene) {
                                           if (request != mMapNumber) Discard(scene);
                                       }));
}

std::vector<NewTargetEditor*> NewStageEditor::Targets() const {
    std::vector<NewTargetEditor*> targets = GaTargetParent->GetAllInChildren<NewTargetEditor>();
    // A deleted target is inactive at once, so it leaves the list before it is destroyed. The name
    // is that of the template, as Adopt sets it.
    std::erase_if(targets, [](const NewTargetEditor* target) {
        return !target->GetObject().IsActive() || target->GetObject().Name().find("pk") == std::string::npos;
    });
    return targets;
}

NewStageData NewStageEditor::Collect() const {
    if (!NowStageData) throw std::runtime_error("There is no stage.");
    if (IsLoading()) throw std::runtime_error("The stage is still loading.");
    NewStageData stage = *NowStageData;
    for (const NewTargetEditor* target : Targets()) stage.mTargets.push_back(target->Record());
    return stage;
}

NewStageEditor::Saved NewStageEditor::SaveStageData() {
    AllAnimationStop();
    const NewStageData stage = Collect();
    const std::string& id = stage.StageSceneName;
    // The id names a file, a source and a backup folder, so it has to be one word without spaces
    // around it: "my stage" fails as two words, and " a" differs from its trimmed form.
    if (!IsPlainFileName(id) || Words(id).size() != 1 || Trim(id) != id)
        throw std::runtime_error("The stage id must be a plain file name.");
    CheckFathers(stage.mTargets);
    const std::string plainText = NewStageDataTool::WriteStage(stage),
                      content = StageDataManager::DataToFileText(stage);
    Log::Info(plainText);

    // An unchanged stage keeps its source as it was written, remarks and all.
    const std::filesystem::path file = StageFolder / (id + ".txt"), source = SourceFolder / (id + ".xml");
    if (!SourceFolder.empty() && (ReadFile(file) != content || !std::filesystem::exists(source))) {
        WriteOrThrow(source, StageSource::Write(stage, ReadFile(source).value_or("")));
    }
    // Must follow the source: were this written first and the source then failed, the next save
    // would find the file unchanged and skip an existing, outdated source.
    WriteOrThrow(file, content);
    WriteBackup(id, content);
    return {plainText, std::string(Trim(content))};
}

void NewStageEditor::WriteBackup(const std::string& id, const std::string& content) const {
    const std::filesystem::path folder = World::Current().DataFolder() / "NewStageData" / id;
    const DateTime now = Now();
    const TimeSpan time = now.TimeOfDay();
    Log::Info("path:{}", folder.string());
    WriteOrThrow(folder / fmt::format("{0}年{1}月{2}日{3}时{4}分{5}秒.txt", now.Year(), now.Month(), now.Day(),
                                      time.Hours(), time.Minutes(), time.Seconds()),
                 content);
}

void NewStageEditor::AllAnimationPlay() {
    for (const NewTargetEditor* target : Targets()) {
        if (NewAnimationEditor* motion = target->Motion()) motion->AnimationPlay();
    }
}

void NewStageEditor::AllAnimationStop() {
    for (NewAnimationEditor* motion : GaTargetParent->GetAllInChildren<NewAnimationEditor>()) motion->AnimationStop();
}

// The lowest positive number that no listed target has: with 1, 2 and 4 in use it gives 3.
int NewStageEditor::FreeTargetID() const {
    const std::vector<NewTargetEditor*> targets = Targets();
    int id = 1;
    while (std::ranges::count(targets, id, &NewTargetEditor::TargetID) > 0) ++id;
    return id;
}

void NewStageEditor::AddTarget(std::string_view prefabName, Vec3 position,
                               std::function<void(NewTargetEditor&)> arrived) {
    const TargetData record{.mPrefabName = std::string(prefabName),
                            .mLocalPosition = position,
                            .mLocalScale = Vec3(1),
                            .mHP = 1,
                            .mTargetType = TargetType::Normal};
    NewTargetEditor::Create(record, *GaTargetParent, Numbering(std::move(arrived)));
}

void NewStageEditor::CopyTarget(NewTargetEditor& target, std::function<void(NewTargetEditor&)> arrived) {
    target.CopyThis(Numbering(std::move(arrived)));
}

std::function<void(NewTargetEditor&)> NewStageEditor::Numbering(std::function<void(NewTargetEditor&)> arrived) {
    return WhileAlive([this, arrived = std::move(arrived)](NewTargetEditor& target) {
        // Clears the id that a copy brings along, so that it does not count as taken: if target 1
        // is deleted before its copy arrives, the copy can have 1 again.
        target.TargetID = 0;
        target.TargetID = FreeTargetID();
        if (arrived) arrived(target);
    });
}

void NewStageEditor::DeleteTarget(NewTargetEditor& target) {
    Discard(target.GetObject());
}

bool NewStageEditor::SetFather(NewTargetEditor& target, NewTargetEditor* father) {
    Object& object = target.GetObject();
    if (father && father->GetObject().IsWithin(object)) return false;
    // Stopping puts previewed targets back, so that the placement kept below is the real one and
    // not a moment of the preview.
    AllAnimationStop();
    // Sons refer to their father by id, so it must be positive and his alone. He is in the list
    // himself, hence more than 1. Renumbering has to come before the son takes the id below.
    if (father &&
        (father->TargetID <= 0 || std::ranges::count(Targets(), father->TargetID, &NewTargetEditor::TargetID) > 1))
        Renumber(*father);

    object.SetParent(father ? &father->GetObject() : GaTargetParent.Get(), Keep::World);
    target.FatherAndSonID = father ? father->TargetID : 0;
    // Keeping the world placement changes the local numbers, so they are recorded again, rounded:
    // 1.23456 becomes 1.235.
    target.Place({ToThousandths(object.LocalPosition()), ToThousandths(object.LocalEuler()),
                  ToThousandths(object.LocalScale())});
    return true;
}

// Sons are found through the tree, not by the old id, which another father may share. With ids 1,
// 3 and 3 the renumbered father gets 2, and the other keeps 3 and his sons.
void NewStageEditor::Renumber(NewTargetEditor& father) {
    father.TargetID = FreeTargetID();
    for (Object* child : father.GetObject().Children()) {
        if (NewTargetEditor* son = child->Get<NewTargetEditor>()) son->FatherAndSonID = father.TargetID;
    }
}

}  // namespace wm
