#pragma once
// What a component needs: objects, components, routines, delayed calls, the bus, templates, scenes and time.

#include "platform/base/log.h"
#include "platform/core/bus.h"
#include "platform/core/component.h"
#include "platform/core/loop.h"
#include "platform/core/object.h"
#include "platform/core/routine.h"
#include "platform/core/scene.h"
#include "platform/core/templates.h"
#include "platform/core/time.h"
