// Events: keys, mouse, commands and broadcasts.
#pragma once

#include "geometry.h"
#include "keys.h"

#include <cstdint>

namespace platform {

enum EventWhat : std::uint16_t {
    evNothing = 0x0000,
    evMouseDown = 0x0001,
    evMouseUp = 0x0002,
    evMouseMove = 0x0004,
    evMouseAuto = 0x0008,
    evMouseWheel = 0x0020,
    evMouse = evMouseDown | evMouseUp | evMouseMove | evMouseAuto | evMouseWheel,
    evKeyDown = 0x0010,
    evCommand = 0x0100,
    evBroadcast = 0x0200,
    evMessage = evCommand | evBroadcast,
    evResize = 0x0400, // the terminal changed its size; the backend has the new one
};

enum MouseButtons : std::uint8_t {
    mbLeftButton = 0x01,
    mbRightButton = 0x02,
    mbMiddleButton = 0x04,
};

enum WheelDirection : std::int8_t { mwNone = 0, mwUp = -1, mwDown = 1 };

struct MouseEvent {
    Point where;              // in screen cells
    std::uint8_t buttons = 0; // MouseButtons held
    bool doubleClick = false;
    std::int8_t wheel = mwNone;
    std::uint8_t shiftState = 0;
};

struct KeyEvent {
    KeyCode keyCode = kbNoKey;
    std::uint8_t shiftState = 0; // ShiftState bits held with the key
    std::uint8_t CharCode() const { return static_cast<std::uint8_t>(keyCode & 0xFF); }
    std::uint8_t ScanCode() const { return static_cast<std::uint8_t>(keyCode >> 8); }
};

struct MessageEvent {
    std::uint16_t command = 0;
    void* infoPtr = nullptr;
    Point infoPoint; // a position that travels with the event itself
};

struct Event {
    std::uint16_t what = evNothing;
    MouseEvent mouse;
    KeyEvent keyDown;
    MessageEvent message;

    static Event Key(KeyCode key, std::uint8_t shiftState = 0) {
        Event e;
        e.what = evKeyDown;
        e.keyDown = {key, shiftState};
        return e;
    }
    static Event Command(std::uint16_t command, void* info = nullptr) {
        Event e;
        e.what = evCommand;
        e.message.command = command;
        e.message.infoPtr = info;
        return e;
    }
    static Event Broadcast(std::uint16_t command, void* info = nullptr) {
        Event e = Command(command, info);
        e.what = evBroadcast;
        return e;
    }
    static Event BroadcastAt(std::uint16_t command, Point where) {
        Event e = Broadcast(command);
        e.message.infoPoint = where;
        return e;
    }
    static Event Mouse(std::uint16_t what, Point where, std::uint8_t buttons = mbLeftButton) {
        Event e;
        e.what = what;
        e.mouse.where = where;
        e.mouse.buttons = buttons;
        return e;
    }
};

} // namespace platform
