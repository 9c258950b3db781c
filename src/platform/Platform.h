#pragma once

namespace lumo {

class Audio;
class Device;
class ExtensionFactory;
class Http;
class Notifier;
class Random;
class Stage;
class Storage;
class WebViewFactory;
struct Edition;

/// Everything that a host gives the app. It outlives the app; the stage carries the clock and the library.
struct Platform {
    Stage& stage;
    Device& device;
    Audio& audio;
    Storage& storage;
    Http& http;
    WebViewFactory& webViews;
    ExtensionFactory& extensions;
    Notifier& notifier;
    Random& random;
    const Edition& edition;
};

} // namespace lumo
