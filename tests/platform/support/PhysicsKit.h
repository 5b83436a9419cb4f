#pragma once
// A scene with a physics world and nothing else, for building small situations by hand.
#include <cmath>
#include <vector>

#include <box2d/box2d.h>

#include "platform/BehaviourRegistry.h"
#include "platform/Physics.h"
#include "platform/Scene.h"
#include "platform/Templates.h"
#include "support/TempAssets.h"

struct PhysicsKit {
    TempAssets assets;
    platform::Templates templates{assets.Root()};
    platform::BehaviourRegistry registry;
    platform::Scene scene{templates, registry};
    platform::PhysicsWorld world;

    platform::GameObject& Ball(const std::string& name, platform::Vec2 at, float radius = 0.13f,
                               platform::BodyType type = platform::BodyType::Dynamic) {
        platform::GameObject& o = scene.CreateObject(name);
        o.SetLocalPosition({at.x, at.y, 0});
        platform::Collider2D c;
        c.kind = platform::ShapeKind::Circle;
        c.radius = radius;
        c.friction = 0.569f;
        c.restitution = 0;
        o.colliders.push_back(c);
        o.AddBody(type);
        return o;
    }

    // A static plank (a thin box) from `from` to `to`; its object sits at the midpoint.
    platform::GameObject& Plank(const std::string& name, platform::Vec2 from, platform::Vec2 to,
                                float thickness = 0.07f, platform::GameObject* parent = nullptr) {
        platform::GameObject& o = scene.CreateObject(name, parent);
        o.SetLocalPosition({(from.x + to.x) / 2, (from.y + to.y) / 2, 0});
        platform::Vec2 d = to - from;
        platform::Collider2D c;
        c.kind = platform::ShapeKind::Box;
        c.size = {d.Length(), thickness};
        c.angle = std::atan2(d.y, d.x) * 180.0f / 3.14159265f;
        o.colliders.push_back(c);
        return o;
    }

    // A static open chain through the given points (in its object's frame, object at the origin).
    platform::GameObject& Chain(const std::string& name, std::vector<platform::Vec2> points, bool loop = false) {
        platform::GameObject& o = scene.CreateObject(name);
        platform::Collider2D c;
        c.kind = platform::ShapeKind::Chain;
        c.points = std::move(points);
        c.loop = loop;
        o.colliders.push_back(c);
        return o;
    }

    // Steps `n` frames of 1/60 s and returns every contact that began in them.
    std::vector<platform::BegunContact> Step(int n = 1) {
        std::vector<platform::BegunContact> all;
        for (int i = 0; i < n; ++i) {
            auto begun = world.Step(scene, 1.0f / 60.0f);
            all.insert(all.end(), begun.begin(), begun.end());
        }
        return all;
    }

    // Whether any solid fixture covers the world point (what a raycast or a donut would meet).
    bool SolidAt(platform::Vec2 p) {
        for (b2Body* b = world.World().GetBodyList(); b; b = b->GetNext()) {
            if (!b->IsEnabled()) continue;
            for (b2Fixture* f = b->GetFixtureList(); f; f = f->GetNext())
                if (f->TestPoint(b2Vec2(p.x, p.y))) return true;
        }
        return false;
    }

    int BodyCount() { return world.World().GetBodyCount(); }
};
