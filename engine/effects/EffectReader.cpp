/*
 * Turns effect text into a node tree plus an AnimationManager. The file entry point resolves the
 * name against a shared root path, loads the bytes and passes them to the text entry point, which
 * parses the JSON, lets Builder create the nodes recursively, then reads the timelines. Any
 * malformed part rejects the whole effect: the failing step records a reason, null travels back up
 * and the reason is logged once. The tree comes first because a failed root makes the timelines
 * pointless.
 */
#include "engine/effects/EffectReader.h"

#include <cmath>

#include "engine/base/Clamp.h"
#include "engine/base/Log.h"
#include "engine/effects/AnimationManager.h"
#include "engine/label/TtfLabel.h"
#include "engine/platform/Files.h"
#include "engine/platform/Json.h"
#include "engine/scene/Node.h"
#include "engine/sprite/Sprite.h"

namespace engine {

namespace {

const size_t kMaxEffectFile = 8 * 1024 * 1024;

// A local static is built on first use, so setting the path during another file's static
// initialisation works too.
std::string& rootPath() {
    static std::string path;
    return path;
}

// A name that stays inside its folder.
bool safeName(const std::string& name) {
    if (name.empty() || name[0] == '/') return false;
    size_t start = 0;
    while (start <= name.size()) {
        size_t end = name.find('/', start);
        if (end == std::string::npos) end = name.size();
        if (name.compare(start, end - start, "..") == 0) return false;
        start = end + 1;
    }
    return true;
}

std::string inRoot(const std::string& name) {
    const std::string& root = rootPath();
    if (root.empty()) return name;
    // Both "fx" and "fx/" with "a.png" give "fx/a.png".
    return root.back() == '/' ? root + name : root + "/" + name;
}

bool number(const json::Node* n, float* out) {
    // Writes out only on success, so a caller's default survives a missing or unusable value.
    // Infinities and NaN are refused before they can reach a transform or a key time.
    if (!n || n->type != json::TypeNumber || !std::isfinite(n->valuefloat)) return false;
    *out = n->valuefloat;
    return true;
}

// [x, y], or one number for both when allowed.
bool pair(const json::Node* n, float out[2], bool single) {
    if (!n) return false;
    // With single set, 2 becomes {2, 2}. On failure out may be half written, so callers must not
    // use it then.
    if (single && number(n, &out[0])) {
        out[1] = out[0];
        return true;
    }
    return n->type == json::TypeArray && json::getArraySize(n) == 2 &&
           number(json::getArrayItem(n, 0), &out[0]) && number(json::getArrayItem(n, 1), &out[1]);
}

// Null for a missing key as well as for a value of another type. The pointer is the JSON node's
// own string, not a copy, so whatever must outlast the document is copied into a std::string.
const char* text(const json::Node* obj, const char* key) {
    const json::Node* n = json::getObjectItem(obj, key);
    return n && n->type == json::TypeString ? n->valuestring : nullptr;
}

// Builds nodes depth first and registers the named ones with the manager, which it borrows. The
// first error ends the build.
class Builder {
  public:
    explicit Builder(AnimationManager* manager) : m_manager(manager) {}

    // Null when the description is malformed.
    Node* build(const json::Node* desc, Node* parent) {
        if (!desc || desc->type != json::TypeObject) return fail("a node is not an object");
        const char* type = text(desc, "type");
        // A missing type means a plain node, as does a type that is not a string.
        std::string kind = type ? type : "node";
        Node* node = nullptr;
        if (kind == "node") {
            node = Node::create();
        } else if (kind == "sprite") {
            const char* file = text(desc, "file");
            const char* frame = text(desc, "frame");
            // Checked before the root path is put in front, because afterwards the leading slash
            // could no longer be seen.
            if (file && !safeName(file)) return fail("a picture name leaves the effect folder");
            // When both are given, file wins over frame.
            node = file    ? Sprite::create(inRoot(file))
                   : frame ? Sprite::createWithSpriteFrameName(frame)
                           : nullptr;
            if (!node) return fail("a sprite's picture is missing");
        } else if (kind == "label") {
            const char* t = text(desc, "text");
            float size = 20;
            const json::Node* fs = json::getObjectItem(desc, "fontSize");
            if (fs && (!number(fs, &size) || size <= 0 || size > 512)) return fail("bad font size");
            node = TtfLabel::create(t ? t : "", "", size);
        } else {
            return fail("unknown node type");
        }
        if (!applyProperties(desc, node)) return nullptr;
        if (parent) {
            float z = 0;
            // The result is ignored on purpose of the default: without a usable "z" the value
            // stays 0. The float is clamped before it becomes an int, as an out-of-range
            // conversion is undefined.
            number(json::getObjectItem(desc, "z"), &z);
            parent->addChild(node, clampToInt(z));
        }
        // Must come before addNamedNode, which retains every node except the root. A named root
        // registered first would be retained by the manager it owns, and neither would ever be
        // freed.
        if (parent == nullptr) m_manager->setRootNode(node);
        if (const char* name = text(desc, "name")) m_manager->addNamedNode(name, node);
        const json::Node* children = json::getObjectItem(desc, "children");
        if (children && children->type != json::TypeArray) return fail("children is not a list");
        for (const json::Node* c = children ? children->child : nullptr; c; c = c->next) {
            // Children are built after their parent is named, so with duplicate names the outer or
            // earlier node wins.
            if (!build(c, node)) return nullptr;
        }
        return node;
    }

    // Returns a null Node* so build can write "return fail(...)"; applyProperties adds ", false"
    // to get a bool from the same call.
    Node* fail(const char* why) {
        m_error = why;
        return nullptr;
    }
    const std::string& error() const { return m_error; }

  private:
    // Absent properties leave the node's own defaults alone; a present one of the wrong form fails
    // the effect.
    bool applyProperties(const json::Node* desc, Node* node) {
        float v[2];
        if (const json::Node* p = json::getObjectItem(desc, "position")) {
            if (!pair(p, v, false)) return fail("bad position"), false;
            node->setPosition(v[0], v[1]);
        }
        if (const json::Node* a = json::getObjectItem(desc, "anchor")) {
            if (!pair(a, v, false)) return fail("bad anchor"), false;
            node->setAnchorPoint(Point(v[0], v[1]));
        }
        if (const json::Node* s = json::getObjectItem(desc, "scale")) {
            if (!pair(s, v, true)) return fail("bad scale"), false;
            node->setScaleX(v[0]);
            node->setScaleY(v[1]);
        }
        if (const json::Node* r = json::getObjectItem(desc, "rotation")) {
            if (!number(r, &v[0])) return fail("bad rotation"), false;
            node->setRotation(v[0]);
        }
        if (const json::Node* o = json::getObjectItem(desc, "opacity")) {
            // The range is tested before the cast, since a float that does not fit an unsigned
            // char has no defined conversion. Fractions are cut: 127.9 becomes 127.
            if (!number(o, &v[0]) || v[0] < 0 || v[0] > 255) return fail("bad opacity"), false;
            // A node that is not Tintable skips the value, though it has still been checked.
            if (Tintable* t = dynamic_cast<Tintable*>(node)) t->setOpacity(static_cast<unsigned char>(v[0]));
        }
        if (const json::Node* vis = json::getObjectItem(desc, "visible")) {
            if (vis->type != json::TypeTrue && vis->type != json::TypeFalse)
                return fail("bad visible"), false;
            node->setVisible(vis->type == json::TypeTrue);
        }
        if (const json::Node* tag = json::getObjectItem(desc, "tag")) {
            if (tag->type != json::TypeNumber) return fail("bad tag"), false;
            node->setTag(tag->valueint);
        }
        return true;
    }

    AnimationManager* m_manager;
    std::string m_error;
};

// Fills out as it goes, so after a false return it may hold some tracks and must be dropped. Node
// names are not matched against the tree here; that happens when the timeline runs.
bool readTimeline(const json::Node* desc, Timeline* out, std::string* error) {
    static const struct {
        const char* name;
        TrackProperty property;
        // Tells the key parser whether a value is a pair or a single number.
        bool twoValues;
    } kProperties[] = {{"position", TrackProperty::Position, true},
                       {"scale", TrackProperty::Scale, true},
                       {"rotation", TrackProperty::Rotation, false},
                       {"opacity", TrackProperty::Opacity, false},
                       {"visible", TrackProperty::Visible, false}};
    if (!desc || desc->type != json::TypeObject) return *error = "a timeline is not an object", false;
    const char* name = text(desc, "name");
    const json::Node* id = json::getObjectItem(desc, "id");
    if (!name || (id && id->type != json::TypeNumber)) return *error = "a timeline lacks its name", false;
    out->name = name;
    // Timelines without an id all share 0, and runById(0) then picks the first of them.
    out->id = id ? id->valueint : 0;
    // The latest key time over all tracks, not just the current one.
    float last = 0;
    const json::Node* tracks = json::getObjectItem(desc, "tracks");
    if (tracks && tracks->type != json::TypeArray) return *error = "tracks is not a list", false;
    for (const json::Node* t = tracks ? tracks->child : nullptr; t; t = t->next) {
        Track track;
        const char* node = text(t, "node");
        const char* prop = text(t, "property");
        const json::Node* keys = json::getObjectItem(t, "keys");
        if (!node || !prop || !keys || keys->type != json::TypeArray)
            return *error = "a track is incomplete", false;
        track.nodeName = node;
        bool two = false, known = false;
        for (const auto& p : kProperties) {
            if (std::string(prop) == p.name) track.property = p.property, two = p.twoValues, known = true;
        }
        if (!known) return *error = "unknown track property", false;
        for (const json::Node* k = keys->child; k; k = k->next) {
            Keyframe key;
            const json::Node* value = json::getObjectItem(k, "value");
            bool ok = number(json::getObjectItem(k, "time"), &key.time) && key.time >= 0 && value;
            if (ok && track.property == TrackProperty::Visible) {
                ok = value->type == json::TypeTrue || value->type == json::TypeFalse;
                // Visibility is stored as 1 or 0 so that every property shares the same float
                // array.
                key.value[0] = value->type == json::TypeTrue ? 1.0f : 0.0f;
            } else if (ok) {
                // Only scale accepts one number for both axes; a position has to be a pair.
                ok = two ? pair(value, key.value, track.property == TrackProperty::Scale)
                         : number(value, &key.value[0]);
            }
            // Equal times are allowed, so two keys at 0.5 can describe a jump. A step back in time
            // fails.
            if (!ok || (!track.keys.empty() && key.time < track.keys.back().time))
                return *error = "bad key (keys must rise in time)", false;
            track.keys.push_back(key);
            last = std::max(last, key.time);
        }
        out->tracks.push_back(track);
    }
    // Without a "duration" the timeline ends at its last key. With tracks ending at 0.8 and 1.2,
    // last is 1.2: a given duration of 1.5 is accepted, 1.0 is refused.
    out->duration = last;
    if (const json::Node* d = json::getObjectItem(desc, "duration")) {
        if (!number(d, &out->duration) || out->duration < last) return *error = "bad duration", false;
    }
    return true;
}

}  // namespace

void EffectReader::setRootPath(const std::string& folder) {
    rootPath() = folder;
}
const std::string& EffectReader::getRootPath() {
    return rootPath();
}

Node* EffectReader::readNodeGraph(const std::string& file) {
    // Absolute paths are accepted and bypass the root path; relative names have to pass safeName.
    if (!safeName(file) && !Files::isAbsolutePath(file)) {
        logTag("EffectReader", "refused effect name %s", file.c_str());
        return nullptr;
    }
    std::string path = Files::isAbsolutePath(file) ? file : inRoot(file);
    size_t size = 0;
    unsigned char* data = Files::getInstance().getFileData(path, &size);
    if (!data || size > kMaxEffectFile) {
        // Deleting null does nothing, so a failed load and an oversized file can share this
        // branch.
        delete[] data;
        logTag("EffectReader", "effect file not found: %s", path.c_str());
        return nullptr;
    }
    // Copied with its explicit size, so the data needs no terminating zero.
    std::string content(reinterpret_cast<const char*>(data), size);
    delete[] data;
    Node* node = readNodeGraphFromText(content);
    if (!node) logTag("EffectReader", "effect file %s is malformed", path.c_str());
    return node;
}

Node* EffectReader::readNodeGraphFromText(const std::string& content) {
    json::Node* doc = json::parse(content.c_str(), content.size());
    if (!doc || doc->type != json::TypeObject) {
        json::free(doc);
        logTag("EffectReader", "effect is not a JSON object");
        return nullptr;
    }
    // Created before the tree because Builder registers nodes while building. This function holds
    // the first reference and gives it back on both paths below.
    AnimationManager* manager = new AnimationManager();
    Builder builder(manager);
    Node* root = builder.build(json::getObjectItem(doc, "root"), nullptr);
    std::string error = builder.error();
    const json::Node* timelines = json::getObjectItem(doc, "timelines");
    // From here on a null root marks failure, whichever stage found it.
    if (root && timelines && timelines->type != json::TypeArray)
        root = nullptr, error = "timelines is not a list";
    for (const json::Node* t = timelines && root ? timelines->child : nullptr; t; t = t->next) {
        Timeline timeline;
        if (!readTimeline(t, &timeline, &error)) {
            root = nullptr;
            break;
        }
        manager->addTimeline(timeline);
    }
    // The document can go now: names, keys and the error text have been copied out of it.
    json::free(doc);
    if (!root) {
        logTag("EffectReader", "malformed effect: %s", error.c_str());
        manager->release();
        return nullptr;
    }
    // An effect without timelines gets a manager too, so its named nodes can still be looked up.
    root->setUserObject(manager);
    // The root holds the manager from here on, so the reference from new is dropped.
    manager->release();
    return root;
}

}  // namespace engine
