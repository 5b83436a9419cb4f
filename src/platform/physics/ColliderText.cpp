/*
 * Names colliders and trigger contacts as text, a contact's text being built from its object's
 * name and KindName.
 */
#include "platform/GameObject.h"
#include "platform/Physics2D.h"

namespace platform {

std::string Collider2D::KindName() const {
    switch (kind) {
        case ShapeKind::Circle: return "CircleCollider2D";
        case ShapeKind::Box: return "BoxCollider2D";
        case ShapeKind::Polygon: return "PolygonCollider2D";
        case ShapeKind::Chain: return "EdgeCollider2D";
    }
    return "Collider2D";
}

std::string TriggerContact::ToString() const {
    // Either pointer may be null; with both null the text is "null (Collider2D)".
    std::string name = other ? other->Name() : "null";
    std::string kind = otherCollider ? otherCollider->KindName() : "Collider2D";
    return name + " (" + kind + ")";
}

}  // namespace platform
