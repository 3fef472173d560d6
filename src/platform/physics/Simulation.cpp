/*
 * Mirrors the scene's bodies and colliders in a Box2D world. Changes are mostly queued or flagged,
 * and prepare() applies them: it settles which body owns each collider, copies moved transforms
 * in, rebuilds fixtures and then masses. step() advances the world and writeBack() copies results
 * out, storing change stamps so that physics' own moves are not mistaken for moves by code. Bodies
 * that moved or changed are gathered in touched_, which limits the trigger search to them. Queries
 * here read the world as it is, so prepare() must run before them.
 */
#include "platform/physics/Simulation.h"

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/CollisionMatrix.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/physics/ShapeBaker.h"

#include <algorithm>
#include <cmath>

namespace triada {

namespace {
constexpr int kVelocityIterations = 8;
constexpr int kPositionIterations = 3;

b2Vec2 toB2(Vec2 v) {
    return {v.x, v.y};
}
Vec2 toVec(b2Vec2 v) {
    return {v.x, v.y};
}

// The matrix is given column by column: the x axis goes to (c, s) and the y axis to (-s, c).
glm::mat2 rotation(float angle) {
    float c = std::cos(angle), s = std::sin(angle);
    return glm::mat2(c, s, -s, c); // columns
}

// The tolerance absorbs rounding from taking the angle out of a matrix, so merely turning an
// object does not rebuild its fixtures.
bool sameBasis(const glm::mat2& a, const glm::mat2& b) {
    for (int i = 0; i < 2; ++i)
        for (int j = 0; j < 2; ++j)
            if (std::abs(a[i][j] - b[i][j]) > 1e-5f) return false;
    return true;
}

b2BodyType toB2(BodyType t) {
    switch (t) {
    case BodyType::Kinematic:
        return b2_kinematicBody;
    case BodyType::Static:
        return b2_staticBody;
    case BodyType::Dynamic:
        break;
    }
    return b2_dynamicBody;
}

// Reads the pointer ShapeBaker stored; a fixture without one gives null.
ColliderRecord* recordOf(b2Fixture* f) {
    return reinterpret_cast<ColliderRecord*>(f->GetUserData().pointer);
}

// Masks read the object's layer as it is now; the cached one drives contact filtering.
bool onLayers(const ColliderRecord& r, unsigned mask) {
    int layer = r.collider->gameObject().layer();
    // The range test comes first because shifting by a negative count or by 32 and more is
    // undefined.
    return layer >= 0 && layer < 32 && ((mask >> layer) & 1u);
}

// Adapts a lambda to Box2D's callback interface. The lambda returns true to go on with the search
// and false to stop it.
template <class F> struct Query : b2QueryCallback {
    F fn;
    explicit Query(F f) : fn(std::move(f)) {}
    bool ReportFixture(b2Fixture* f) override { return fn(f); }
};
template <class F> Query(F) -> Query<F>;

// A collider with several fixtures can be found several times. Sorting by creation order puts its
// entries side by side, which std::unique needs to remove the repeats.
std::vector<Collider2D*> inCreationOrder(std::vector<ColliderRecord*>& found) {
    std::sort(found.begin(), found.end(), [](ColliderRecord* a, ColliderRecord* b) {
        return a->collider->creationOrder() < b->collider->creationOrder();
    });
    found.erase(std::unique(found.begin(), found.end()), found.end());
    std::vector<Collider2D*> out;
    out.reserve(found.size());
    for (ColliderRecord* r : found)
        out.push_back(r->collider);
    return out;
}
} // namespace

// True only for a dynamic or kinematic body that belongs to a Rigidbody2D; the static bodies made
// for loose colliders never count.
bool BodyRecord::moving() const {
    return rigidbody && body && body->GetType() != b2_staticBody;
}

Simulation::Simulation(const CollisionMatrix& matrix, World& scene)
    : matrix_(matrix), scene_(scene), filter_(matrix), world_(std::make_unique<b2World>(b2Vec2(0.0f, -9.81f))) {
    // The world keeps only a pointer to the filter.
    world_->SetContactFilter(&filter_);
}

Simulation::~Simulation() {
    // The components outlive the module when the engine shuts down; they must not call back.
    for (auto& [serial, rec] : colliders_) {
        rec->collider->world_ = nullptr;
        rec->collider->record_ = nullptr;
    }
    for (auto& [order, b] : bodies_) {
        if (!b->rigidbody) continue;
        b->rigidbody->world_ = nullptr;
        b->rigidbody->record_ = nullptr;
    }
}

Vec2 Simulation::gravity() const {
    return toVec(world_->GetGravity());
}
void Simulation::setGravity(Vec2 g) {
    world_->SetGravity(toB2(g));
    // A sleeping body is skipped by the solver and would hang still under the new gravity until
    // something else woke it.
    for (auto& [order, b] : bodies_)
        if (b->moving()) b->body->SetAwake(true);
}

// Takes the highest stamp on the way to the root, so a change to a parent shows too: stamps 5, 9
// and 3 give 9. This relies on newer changes having higher stamps.
uint64_t Simulation::chainStamp(const Transform& t) {
    uint64_t s = 0;
    for (const Transform* p = &t; p; p = p->parent())
        s = std::max(s, p->changeStamp());
    return s;
}

// The stamp of the chain from a child collider's transform up to its body's object, that object
// left out: it changes when the collider moves against its body, not when the body is moved
// (a change of the body's scale or mirror rebuilds its colliders through the basis instead).
uint64_t Simulation::stampBelow(const Transform& t, const Transform& bodyObject) {
    uint64_t s = 0;
    for (const Transform* p = &t; p && p != &bodyObject; p = p->parent())
        s = std::max(s, p->changeStamp());
    return s;
}

// Splits the world matrix into position, z angle and a remaining basis of scale, mirror and shear,
// because a Box2D body has only the first two. For a half turn about y, right is (-1, 0) and up is
// (0, 1): the determinant is -1, the angle 0, and the basis mirrors x.
Simulation::Frame Simulation::frameOf(const Transform& t) {
    glm::mat4 m = t.localToWorld();
    Vec2 right(m[0][0], m[0][1]), up(m[1][0], m[1][1]);
    float det = right.x * up.y - right.y * up.x;
    // A mirrored transform (a half turn about y, or a negative scale) keeps its angle in the
    // up axis; the mirror itself goes into the basis the shapes are baked with.
    float angle = det >= 0 ? std::atan2(right.y, right.x) : std::atan2(-up.x, up.y);
    glm::mat2 basis = rotation(-angle) * glm::mat2(right, up);
    return {b2Vec2(m[3][0], m[3][1]), angle, basis};
}

// Makes a body from the object's present transform; a null rb means a static body for colliders
// that have no Rigidbody2D. The frame and stamp are saved as the last known state that syncBody()
// compares with.
BodyRecord& Simulation::createBody(GameObject& obj, Rigidbody2D* rb) {
    Frame f = frameOf(obj.transform());
    b2BodyDef def;
    def.type = rb ? toB2(rb->bodyType_) : b2_staticBody;
    def.position = f.position;
    def.angle = f.angle;
    if (rb) {
        // Velocity kept by the component while it had no body is handed over here.
        def.linearVelocity = toB2(rb->velocity_);
        def.angularVelocity = glm::radians(rb->angularVelocity_);
        def.fixedRotation = rb->freezeRotation_;
        def.gravityScale = rb->gravityScale_;
        def.linearDamping = rb->linearDrag_;
        def.angularDamping = rb->angularDrag_;
        def.enabled = rb->simulated_;
    }
    auto rec = std::make_unique<BodyRecord>();
    rec->body = world_->CreateBody(&def);
    rec->rigidbody = rb;
    rec->object = &obj;
    rec->order = ++nextBodyOrder_;
    rec->stamp = chainStamp(obj.transform());
    rec->position = f.position;
    rec->angle = f.angle;
    rec->basis = f.basis;
    // Mass depends on the fixtures, which are not built yet, so it is settled again after the
    // builds.
    rec->massDirty = rb != nullptr;
    massDirty_ = massDirty_ || rb != nullptr;
    if (rb) rigid_.push_back(rec.get());
    touch(*rec);
    BodyRecord& made = *rec;
    bodies_.emplace_hint(bodies_.end(), made.order, std::move(rec)); // orders only grow
    return made;
}

// Frees the record at the end, so the reference must not be used afterwards. Its colliders are
// queued without a body, and the next prepare() finds them a new one.
void Simulation::destroyBody(BodyRecord& b) {
    for (ColliderRecord* c : b.colliders) {
        c->fixtures.clear(); // destroyed with the body
        c->body = nullptr;
        queue(*c);
    }
    world_->DestroyBody(b.body);
    if (b.rigidbody) rigid_.erase(std::find(rigid_.begin(), rigid_.end(), &b));
    if (b.touched) {
        // The touched list's order does not matter (its pairs are sorted): the last takes the place.
        touched_[b.touchedAt] = touched_.back();
        touched_[b.touchedAt]->touchedAt = b.touchedAt;
        touched_.pop_back();
    }
    bodies_.erase(b.order);
}

void Simulation::addBody(Rigidbody2D& rb) {
    if (rb.record_) return;
    rb.record_ = &createBody(rb.gameObject(), &rb);
    applyMass(*rb.record_);
    // Colliders below it may have belonged to a static body or to a parent's body so far.
    ownersDirty_ = true;
}

void Simulation::removeBody(Rigidbody2D& rb) {
    BodyRecord* b = rb.record_;
    if (!b) return;
    // Saved before the body goes, so that re-enabling the component continues with the same
    // motion.
    rb.velocity_ = toVec(b->body->GetLinearVelocity());
    rb.angularVelocity_ = glm::degrees(b->body->GetAngularVelocity());
    // Cleared before the body is destroyed, so ownerOf() no longer offers it to the colliders that
    // were on it.
    rb.record_ = nullptr;
    destroyBody(*b);
}

void Simulation::configureBody(Rigidbody2D& rb) {
    BodyRecord* b = rb.record_;
    if (!b) return;
    b2Body& body = *b->body;
    body.SetType(toB2(rb.bodyType_));
    body.SetGravityScale(rb.gravityScale_);
    body.SetLinearDamping(rb.linearDrag_);
    body.SetAngularDamping(rb.angularDrag_);
    body.SetFixedRotation(rb.freezeRotation_);
    if (body.IsEnabled() != rb.simulated_) body.SetEnabled(rb.simulated_);
    if (body.GetType() != b2_staticBody) body.SetAwake(true);
    touch(*b);
    // Type and rotation changes reset Box2D's mass; the body keeps the one it was given.
    applyMass(*b);
}

// Gives a dynamic body exactly the component's mass and scales the rotational inertia to match. If
// the fixtures add up to mass 4 and inertia 2 and the target is 6, the inertia becomes 3.
void Simulation::applyMass(BodyRecord& b) {
    b.massDirty = false;
    if (!b.rigidbody || b.body->GetType() != b2_dynamicBody) return;
    // Starts from the fixtures' own mass each time; otherwise the scaling would build on an
    // earlier result.
    b.body->ResetMassData();
    b2MassData md;
    b.body->GetMassData(&md);
    float target = std::max(b.rigidbody->mass_, 1e-4f);
    if (md.mass > 0.0f) {
        md.I *= target / md.mass;
    } else {
        // Fixtures without area, such as edges, give no mass to scale. The centre is then the
        // body's origin and the zero inertia keeps torque from turning it.
        md.center.SetZero();
        md.I = 0.0f;
    }
    md.mass = target;
    b.body->SetMassData(&md);
}

// Only creates the record and queues it. The body is chosen in prepare(), when the other
// components of the object have had a chance to be enabled.
void Simulation::addCollider(Collider2D& c) {
    if (c.record_) return;
    auto rec = std::make_unique<ColliderRecord>();
    rec->collider = &c;
    rec->layer = c.gameObject().layer();
    c.record_ = rec.get();
    queue(*rec);
    // Colliders mostly join in the order they were made: the end is the place to look first.
    colliders_.emplace_hint(colliders_.end(), c.creationOrder(), std::move(rec));
}

void Simulation::removeCollider(Collider2D& c) {
    ColliderRecord* rec = c.record_;
    if (!rec) return;
    detach(*rec);
    // The queue holds raw pointers, so the record must leave it before the map erases and frees it
    // below.
    if (rec->queued) pending_.erase(std::remove(pending_.begin(), pending_.end(), rec), pending_.end());
    c.record_ = nullptr;
    colliders_.erase(c.creationOrder());
}

// Queued rather than rebuilt at once: several changes between two prepares cost a single rebuild.
void Simulation::rebuildCollider(Collider2D& c) {
    if (c.record_) queue(*c.record_);
}

// The sensor flag can be switched on existing fixtures, so no rebuild is needed. A collider
// without a body is skipped, as baking reads the flag itself.
void Simulation::updateSensor(Collider2D& c) {
    ColliderRecord* rec = c.record_;
    if (!rec || !rec->body) return;
    for (b2Fixture* f : rec->fixtures) {
        f->SetSensor(c.isTrigger());
        f->Refilter();
    }
    // Bodies asleep on a platform that just became passable must notice.
    touch(*rec->body);
    rec->body->body->SetAwake(true);
    wakeTouching(*rec->body->body);
}

void Simulation::refilterAll() {
    for (auto& [serial, rec] : colliders_)
        for (b2Fixture* f : rec->fixtures)
            f->Refilter();
    for (auto& [order, b] : bodies_) {
        // Touching is needed as well as filtering: trigger pairs of untouched bodies are carried
        // over without asking the matrix again.
        touch(*b);
        if (b->moving()) b->body->SetAwake(true);
    }
}

void Simulation::touch(BodyRecord& b) {
    if (b.touched) return;
    b.touched = true;
    // The index allows destroyBody() to take the entry out without searching the list.
    b.touchedAt = touched_.size();
    touched_.push_back(&b);
}

void Simulation::touchAwake() {
    for (BodyRecord* b : rigid_)
        if (b->moving() && b->body->IsAwake()) touch(*b);
}

void Simulation::wakeTouching(b2Body& body) {
    for (b2ContactEdge* e = body.GetContactList(); e; e = e->next)
        e->other->SetAwake(true);
}

// The flag keeps a collider in the queue at most once, which also means it is built once per
// prepare().
void Simulation::queue(ColliderRecord& c) {
    if (c.queued) return;
    c.queued = true;
    pending_.push_back(&c);
}

// The nearest body wins, starting with the collider's own object. A Rigidbody2D that is not
// enabled has no record and is passed over, so the search goes on to its parents.
BodyRecord* Simulation::ownerOf(const Collider2D& c) const {
    for (const Transform* t = &c.transform(); t; t = t->parent())
        for (Rigidbody2D* rb : t->gameObject().getComponents<Rigidbody2D>())
            if (rb->record_) return rb->record_;
    return nullptr;
}

// Loose colliders on one object share a static body; it is found through a sibling that is already
// attached.
BodyRecord& Simulation::staticBodyFor(GameObject& obj) {
    // An object's static body lives exactly as long as one of its own colliders is on it.
    for (const auto& c : obj.components())
        if (auto* col = typeCast<Collider2D>(c.get()); col && col->record_ && col->record_->body &&
                                                       !col->record_->body->rigidbody)
            return *col->record_->body;
    return createBody(obj, nullptr);
}

void Simulation::attach(ColliderRecord& c) {
    BodyRecord* owner = ownerOf(*c.collider);
    BodyRecord& b = owner ? *owner : staticBodyFor(c.collider->gameObject());
    c.body = &b;
    b.colliders.push_back(&c);
    queue(c);
}

void Simulation::destroyFixtures(ColliderRecord& c) {
    if (c.body)
        for (b2Fixture* f : c.fixtures)
            c.body->body->DestroyFixture(f);
    c.fixtures.clear();
}

// Takes the collider off its body. A static body goes with its last collider, while a
// Rigidbody2D's body stays and has its mass worked out again.
void Simulation::detach(ColliderRecord& c) {
    BodyRecord* b = c.body;
    if (!b) return;
    destroyFixtures(c);
    b->colliders.erase(std::remove(b->colliders.begin(), b->colliders.end(), &c), b->colliders.end());
    c.body = nullptr;
    if (!b->rigidbody && b->colliders.empty())
        destroyBody(*b);
    else {
        b->massDirty = true;
        massDirty_ = true;
    }
}

// Replaces the collider's fixtures. It uses the body's cached position and angle, so the body must
// have been synced first.
void Simulation::build(ColliderRecord& c) {
    BodyRecord& b = *c.body;
    destroyFixtures(c);
    // A member buffer, reused so that each build need not allocate again.
    std::vector<ColliderShape>& shapes = shapes_;
    shapes.clear();
    c.collider->describeShapes(shapes);
    // Collider space -> world -> body frame.
    glm::mat4 m = c.collider->transform().localToWorld();
    glm::mat2 toFrame = rotation(-b.angle);
    glm::mat2 linear = toFrame * glm::mat2(Vec2(m[0][0], m[0][1]), Vec2(m[1][0], m[1][1]));
    // With the body at (10, 0) turned by 90 degrees and the collider at (12, 0), the difference
    // (2, 0) becomes (0, -2) in the body frame.
    Vec2 offset = toFrame * (Vec2(m[3][0], m[3][1]) - toVec(b.position));
    int dropped = ShapeBaker::bake(c, *b.body, shapes, linear, offset);
    if (dropped > 0)
        Log::warning("object '" + c.collider->gameObject().name() + "', " + c.collider->typeName() + ": " +
                     std::to_string(dropped) + " piece(s) too small or malformed to collide");
    // Later syncs compare with these two values to notice a move against the body or a change of
    // layer.
    c.stamp = stampBelow(c.collider->transform(), b.object->transform());
    c.layer = c.collider->gameObject().layer();
    b.massDirty = true;
    massDirty_ = true;
    touch(b);
    if (b.body->GetType() != b2_staticBody) b.body->SetAwake(true);
    wakeTouching(*b.body);
}

// Runs after a body was added, which may now be the nearest one for colliders attached elsewhere.
// It only detaches and queues them; prepare() attaches them right after.
void Simulation::resolveOwners() {
    ownersDirty_ = false;
    for (auto& [serial, rec] : colliders_) {
        // Without a body it is already queued and will be given its owner then.
        if (!rec->body) continue;
        BodyRecord* want = ownerOf(*rec->collider);
        // With no owner wanted, the right place is a static body on the collider's own object, not
        // one left from another object.
        bool right = want ? rec->body == want
                          : !rec->body->rigidbody && rec->body->object == &rec->collider->gameObject();
        if (!right) {
            detach(*rec);
            queue(*rec);
        }
    }
}

// Brings one body in line with its object. Equal stamps mean nothing in the chain changed, so the
// matrix work is skipped; a body just written by writeBack() has equal stamps unless code has
// moved it since.
void Simulation::syncBody(BodyRecord& b) {
    Transform& t = b.object->transform();
    uint64_t stamp = chainStamp(t);
    if (stamp != b.stamp) {
        b.stamp = stamp;
        Frame f = frameOf(t);
        // Box2D bodies have no scale or mirror: both are baked into the fixtures, which therefore
        // have to be rebuilt.
        if (!sameBasis(f.basis, b.basis)) {
            b.basis = f.basis;
            touch(b);
            for (ColliderRecord* c : b.colliders)
                queue(*c);
        }
        if (f.position != b.position || f.angle != b.angle) {
            // Code moved the object: a teleport that keeps the body's velocity.
            b.body->SetTransform(f.position, f.angle);
            b.position = f.position;
            b.angle = f.angle;
            touch(b);
            if (b.body->GetType() != b2_staticBody) b.body->SetAwake(true);
            wakeTouching(*b.body);
        }
    }
    for (ColliderRecord* c : b.colliders) {
        GameObject& owner = c->collider->gameObject();
        // Colliders on the body's own object are left out, since their transform is the body's and
        // was handled above.
        if (&owner != b.object && stampBelow(owner.transform(), t) != c->stamp) queue(*c);
        // A new layer changes only what may touch, so the fixtures are filtered again instead of
        // rebuilt.
        if (owner.layer() != c->layer) {
            c->layer = owner.layer();
            touch(b);
            for (b2Fixture* f : c->fixtures)
                f->Refilter();
            wakeTouching(*b.body);
        }
    }
}

// Syncs only the bodies that changed transforms can affect. It walks down from each one, because
// moving a parent moves the bodies and colliders below it.
void Simulation::syncChanged(const std::vector<Transform*>& changed) {
    std::vector<BodyRecord*> due;
    auto collect = [&](BodyRecord* b) {
        // The flag keeps a body reached by several paths from being listed twice; a collider still
        // waiting for a body passes null.
        if (!b || b->due) return;
        b->due = true;
        due.push_back(b);
    };
    std::vector<const Transform*> stack(changed.begin(), changed.end());
    while (!stack.empty()) {
        const Transform* t = stack.back();
        stack.pop_back();
        for (const auto& c : t->gameObject().components())
            if (auto* rb = typeCast<Rigidbody2D>(c.get()))
                collect(rb->record_);
            else if (auto* col = typeCast<Collider2D>(c.get()); col && col->record_)
                collect(col->record_->body);
        for (const Transform* k : t->children()) stack.push_back(k);
    }
    // Creation order makes the result independent of the order in which the changes were reported.
    std::sort(due.begin(), due.end(), [](BodyRecord* a, BodyRecord* b) { return a->order < b->order; });
    for (BodyRecord* b : due) {
        b->due = false;
        syncBody(*b);
    }
}

// Applies waiting changes in a fixed order: owners, attaching, transforms, fixtures, masses. Each
// stage may add work for a later one, so moving a stage forward could leave that work undone until
// the next call.
void Simulation::prepare() {
    if (ownersDirty_) resolveOwners();
    // Read after resolveOwners(), which can queue colliders, and before the syncs, which can queue
    // more.
    bool structural = !pending_.empty();
    // Bodies made by the attaching below were just read from their transforms, and every
    // collider on them is built further down: they need no sync.
    const uint64_t firstNew = nextBodyOrder_ + 1;
    for (size_t i = 0; i < pending_.size(); ++i)
        if (!pending_[i]->body) attach(*pending_[i]);
    // Taken even when the branch below ignores it; the full sync compares stamps and so covers the
    // same changes.
    std::vector<Transform*> changed = scene_.takeChangedTransforms();
    if (structural)
        for (auto it = bodies_.begin(); it != bodies_.end() && it->first < firstNew; ++it)
            syncBody(*it->second);
    else
        syncChanged(changed);
    std::vector<ColliderRecord*> work;
    // Swapped only after the syncs, so colliders they queued are built in this same call.
    work.swap(pending_);
    for (ColliderRecord* c : work) {
        c->queued = false;
        if (c->body) build(*c);
    }
    // Done after the builds, so a body with ten rebuilt colliders has its mass worked out once.
    if (massDirty_) {
        massDirty_ = false;
        for (auto& [order, b] : bodies_)
            if (b->massDirty) applyMass(*b);
    }
}

void Simulation::step(float dt) {
    // Bodies that fall asleep during the step still moved in it.
    touchAwake();
    world_->Step(dt, kVelocityIterations, kPositionIterations);
    // Bodies woken by a contact during the step were still asleep at the first call.
    touchAwake();
}

// Reads the children's stamps again after their body was written back, so the next sync does not
// take physics' own move for a move against the body.
void Simulation::recordChildStamps(BodyRecord& b) {
    for (ColliderRecord* c : b.colliders) {
        GameObject& owner = c->collider->gameObject();
        if (&owner != b.object) c->stamp = stampBelow(owner.transform(), b.object->transform());
    }
}

// Copies motion to the transforms and remembers it as the last known state. Position and angle are
// compared exactly, so a body at rest leaves its transform and stamp alone.
void Simulation::writeBack() {
    // Only bodies with a Rigidbody2D can move; rigid_ keeps their creation order.
    for (BodyRecord* bp : rigid_) {
        BodyRecord& b = *bp;
        if (!b.moving() || !b.body->IsEnabled()) continue;
        b2Vec2 p = b.body->GetPosition();
        float a = b.body->GetAngle();
        bool moved = p != b.position;
        // With rotation frozen, the transform's angle belongs to the game code and is not written.
        bool turned = !b.rigidbody->freezeRotation_ && a != b.angle;
        if (!moved && !turned) continue;
        Transform& t = b.object->transform();
        if (moved) {
            Vec3 cur = t.position();
            // Physics works in x and y only; the object's depth is kept.
            t.setPosition(Vec3(p.x, p.y, cur.z));
        }
        if (turned) {
            // A turn about world z; a mirror (half turn about y) in the rotation stays as it was.
            t.setRotation(glm::angleAxis(a - b.angle, Vec3(0, 0, 1)) * t.rotation());
        }
        b.position = p;
        b.angle = turned ? a : b.angle;
        // Taken after both writes, or syncBody() would see them as a teleport.
        b.stamp = chainStamp(t);
        recordChildStamps(b);
    }
}

// Returns the present trigger pairs, ordered by creation. Touched bodies are tested afresh, pairs
// between untouched ones are copied from the earlier list, and the touched list is then emptied
// for the next step.
std::vector<Simulation::ColliderPair> Simulation::triggerOverlaps(const std::vector<ColliderPair>& before) {
    std::vector<std::pair<ColliderRecord*, ColliderRecord*>> found;
    auto consider = [&](b2Fixture* f, b2Fixture* g) {
        ColliderRecord* a = recordOf(f);
        ColliderRecord* b = recordOf(g);
        if (!a || !b || a == b || !a->body || !b->body || a->body == b->body) return;
        if (!a->collider->isTrigger() && !b->collider->isTrigger()) return;
        if (!a->body->moving() && !b->body->moving()) return;
        if (!a->body->body->IsEnabled() || !b->body->body->IsEnabled()) return;
        // Box queries do not go through the contact filter, so the layers are checked here for
        // those pairs too.
        if (!matrix_.collide(a->layer, b->layer)) return;
        // Meeting boxes are only a first hint; this tests the actual shapes.
        if (!b2TestOverlap(f->GetShape(), 0, g->GetShape(), 0, f->GetBody()->GetTransform(),
                           g->GetBody()->GetTransform()))
            return;
        // The older collider always comes first, so a pair found from either side looks the same
        // and the repeat can be removed.
        if (b->collider->creationOrder() < a->collider->creationOrder()) std::swap(a, b);
        found.emplace_back(a, b);
    };
    // A static body's query can only find kinematic partners: without any, a freshly built map
    // of static tiles asks nothing.
    const bool anyKinematic = std::any_of(rigid_.begin(), rigid_.end(), [](const BodyRecord* b) {
        return b->body->GetType() == b2_kinematicBody;
    });
    for (BodyRecord* moved : touched_) {
        b2Body& body = *moved->body;
        // Box2D keeps a contact for every pair with a dynamic body whose boxes meet.
        for (b2ContactEdge* e = body.GetContactList(); e; e = e->next)
            consider(e->contact->GetFixtureA(), e->contact->GetFixtureB());
        // It keeps none between kinematic and static or kinematic bodies: those are asked for.
        if (body.GetType() == b2_dynamicBody) continue;
        if (body.GetType() == b2_staticBody && !anyKinematic) continue;
        for (ColliderRecord* c : moved->colliders)
            for (b2Fixture* f : c->fixtures) {
                Query q([&](b2Fixture* g) {
                    // Dynamic partners were already seen through the contact list above.
                    if (g->GetBody()->GetType() != b2_dynamicBody) consider(f, g);
                    return true;
                });
                world_->QueryAABB(&q, f->GetAABB(0));
            }
    }
    // Pairs of bodies that neither moved nor changed stay as they were.
    for (const ColliderPair& p : before) {
        ColliderRecord* a = p.first->record_;
        ColliderRecord* b = p.second->record_;
        // Both bodies must be untouched: if either was touched, the search above has already
        // decided whether the pair still holds.
        if (a && b && a->body && b->body && !a->body->touched && !b->body->touched) found.emplace_back(a, b);
    }
    for (BodyRecord* b : touched_)
        b->touched = false;
    touched_.clear();
    // Sorting also brings repeats together, for instance from colliders with several fixtures or
    // pairs whose bodies were both touched.
    std::sort(found.begin(), found.end(), [](auto& x, auto& y) {
        auto kx = std::make_pair(x.first->collider->creationOrder(), x.second->collider->creationOrder());
        auto ky = std::make_pair(y.first->collider->creationOrder(), y.second->collider->creationOrder());
        return kx < ky;
    });
    found.erase(std::unique(found.begin(), found.end()), found.end());
    std::vector<ColliderPair> out;
    out.reserve(found.size());
    for (auto& [a, b] : found)
        out.emplace_back(a->collider, b->collider);
    return out;
}

// Finds candidates by bounding box, then tests the real shapes. A negative radius counts as zero.
std::vector<Collider2D*> Simulation::overlapCircle(Vec2 centre, float radius, unsigned layerMask) {
    b2CircleShape circle;
    circle.m_p = toB2(centre);
    circle.m_radius = std::max(radius, 0.0f);
    b2Transform identity;
    identity.SetIdentity();
    b2AABB box;
    circle.ComputeAABB(&box, identity, 0);
    std::vector<ColliderRecord*> found;
    Query q([&](b2Fixture* f) {
        ColliderRecord* r = recordOf(f);
        if (r && onLayers(*r, layerMask) &&
            b2TestOverlap(&circle, 0, f->GetShape(), 0, identity, f->GetBody()->GetTransform()))
            found.push_back(r);
        return true;
    });
    world_->QueryAABB(&q, box);
    return inCreationOrder(found);
}

std::vector<Collider2D*> Simulation::overlapPoint(Vec2 point, unsigned layerMask) {
    b2Vec2 p = toB2(point);
    b2AABB box;
    // Box2D queries take a box, so the point gets a tiny one; TestPoint below makes the exact
    // decision.
    box.lowerBound = p - b2Vec2(1e-4f, 1e-4f);
    box.upperBound = p + b2Vec2(1e-4f, 1e-4f);
    std::vector<ColliderRecord*> found;
    Query q([&](b2Fixture* f) {
        ColliderRecord* r = recordOf(f);
        if (r && onLayers(*r, layerMask) && f->TestPoint(p)) found.push_back(r);
        return true;
    });
    world_->QueryAABB(&q, box);
    return inCreationOrder(found);
}

// One fixture is enough, as a concave outline consists of several. Edges have no inside and never
// contain a point.
bool Simulation::colliderContains(const Collider2D& c, Vec2 point) const {
    if (!c.record_) return false;
    for (b2Fixture* f : c.record_->fixtures)
        if (f->TestPoint(toB2(point))) return true;
    return false;
}

RaycastHit2D Simulation::raycast(Vec2 origin, Vec2 direction, float distance, unsigned layerMask,
                                 bool includeTriggers) {
    RaycastHit2D hit;
    float len = glm::length(direction);
    // A zero direction has no heading to normalise, and the negated tests also turn away NaN; both
    // return an empty hit.
    if (!(len > 0.0f) || !(distance > 0.0f)) return hit;
    // Direction (3, 4) with distance 10 ends 6 right of and 8 above the origin.
    Vec2 end = origin + direction / len * distance;
    struct Ray : b2RayCastCallback {
        unsigned mask;
        bool triggers;
        RaycastHit2D* hit;
        float ReportFixture(b2Fixture* f, const b2Vec2& p, const b2Vec2& n, float fraction) override {
            ColliderRecord* r = recordOf(f);
            // Returning -1 tells Box2D to ignore this fixture and carry on with the ray
            // unshortened.
            if (!r || !onLayers(*r, mask) || (!triggers && f->IsSensor())) return -1.0f;
            hit->collider = r->collider;
            hit->point = toVec(p);
            hit->normal = toVec(n);
            hit->fraction = fraction;
            // Box2D reports fixtures in no particular order; shortening the ray to each hit makes
            // the last one stored the nearest.
            return fraction; // only nearer hits from here on
        }
    } ray;
    ray.mask = layerMask;
    ray.triggers = includeTriggers;
    ray.hit = &hit;
    world_->RayCast(&ray, toB2(origin), toB2(end));
    // A fraction of 0.25 over distance 10 gives 2.5; without a hit the fraction is still 0, and so
    // is the distance.
    hit.distance = hit.fraction * distance;
    return hit;
}

} // namespace triada
