/*
 * Connects an SDL window to the Director: it creates window, renderer and audio, then turns SDL
 * events into touches, keys, text and life-cycle calls. init() must succeed before the other
 * calls, since audio() dereferences what it creates last. Mouse and finger positions are both
 * converted to frame pixels and then to design points, and the mouseDown_ and fingerDown_ flags
 * pair each begun touch with an end or a cancel.
 */
#include "engine/backend/SdlBackend.h"

#include "engine/Director.h"
#include "engine/base/Log.h"
#include "engine/widgets/TextInput.h"

namespace eng {
namespace {

KeyEvent toKeyEvent(const SDL_Keysym& key) {
  KeyEvent e;
  switch (key.sym) {
    case SDLK_ESCAPE:
    case SDLK_AC_BACK: e.code = KeyCode::Back; break;
    case SDLK_MENU: e.code = KeyCode::Menu; break;
    case SDLK_RETURN:
    case SDLK_KP_ENTER: e.code = KeyCode::Enter; break;
    case SDLK_SPACE:
      e.code = KeyCode::Space;
      e.character = U' ';
      break;
    case SDLK_BACKSPACE: e.code = KeyCode::Backspace; break;
    case SDLK_TAB: e.code = KeyCode::Tab; break;
    case SDLK_UP: e.code = KeyCode::Up; break;
    case SDLK_DOWN: e.code = KeyCode::Down; break;
    case SDLK_LEFT: e.code = KeyCode::Left; break;
    case SDLK_RIGHT: e.code = KeyCode::Right; break;
    default:
      // SDL key codes for printable ASCII keys equal the character of the unshifted key, so
      // Shift+A still yields 'a'. Real typed text arrives through SDL_TEXTINPUT instead. Other
      // keys keep the KeyEvent's default code.
      if (key.sym >= 32 && key.sym < 127) {
        e.code = KeyCode::Character;
        e.character = static_cast<char32_t>(key.sym);
      }
      break;
  }
  return e;
}

}  // namespace

SdlBackend::~SdlBackend() {
  // Teardown runs in reverse of init(): audio first, then the renderer before the window it
  // belongs to, and the subsystems last. Each step is checked because init() may have stopped
  // early.
  audio_.reset();
  if (renderer_) SDL_DestroyRenderer(renderer_);
  if (window_) SDL_DestroyWindow(window_);
  if (videoInit_) SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

bool SdlBackend::init(const std::string& title, Size windowSize) {
  if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
    logError("no video: %s", SDL_GetError());
    return false;
  }
  videoInit_ = true;
  // Asks for linear filtering. SDL reads this hint when a texture is created, so it is set before
  // any texture can exist.
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "1");
  window_ = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                             static_cast<int>(windowSize.width), static_cast<int>(windowSize.height),
                             SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (!window_) {
    logError("no window: %s", SDL_GetError());
    return false;
  }
  renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
  if (renderer_) {
    // Set only for the accelerated renderer that was asked for vsync; with the software fallback
    // hasVsync() stays false.
    vsync_ = true;
  } else {
    renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
  }
  if (!renderer_) {
    logError("no renderer: %s", SDL_GetError());
    return false;
  }
  audio_ = std::make_unique<MixerAudio>();
  return true;
}

Size SdlBackend::frameSize() const {
  int w = 0, h = 0;
  // Asks the renderer, not the window, because the output can have more pixels than the window has
  // units. Without a renderer the size is 0 x 0.
  if (renderer_) SDL_GetRendererOutputSize(renderer_, &w, &h);
  return {static_cast<float>(w), static_cast<float>(h)};
}

Vec2 SdlBackend::windowToDesign(Director& director, int x, int y) const {
  // Window coordinates differ from renderer pixels on high-density screens.
  int ww = 0, wh = 0;
  SDL_GetWindowSize(window_, &ww, &wh);
  const Size frame = frameSize();
  // With a window 800 units wide and 1600 pixels of output, sx is 2 and x = 100 becomes pixel 200.
  // A zero window size falls back to a scale of 1 to avoid dividing by zero.
  const float sx = ww > 0 ? frame.width / static_cast<float>(ww) : 1.0f;
  const float sy = wh > 0 ? frame.height / static_cast<float>(wh) : 1.0f;
  return director.frameToDesign({static_cast<float>(x) * sx, static_cast<float>(y) * sy});
}

void SdlBackend::pollInput(Director& director) {
  EventDispatcher& input = director.eventDispatcher();
  SDL_Event e;
  while (SDL_PollEvent(&e)) {
    switch (e.type) {
      case SDL_QUIT: director.end(); break;
      case SDL_MOUSEBUTTONDOWN:
        // SDL can synthesise mouse events from touches; skipping those keeps one finger from being
        // delivered twice.
        if (e.button.which != SDL_TOUCH_MOUSEID && e.button.button == SDL_BUTTON_LEFT) {
          mouseDown_ = true;
          input.touchBegan(windowToDesign(director, e.button.x, e.button.y));
        }
        break;
      case SDL_MOUSEMOTION:
        if (e.motion.which != SDL_TOUCH_MOUSEID && mouseDown_) {
          input.touchMoved(windowToDesign(director, e.motion.x, e.motion.y));
        }
        break;
      case SDL_MOUSEBUTTONUP:
        // The mouseDown_ test drops a release whose press was not taken or was already cancelled
        // by a loss of focus.
        if (e.button.which != SDL_TOUCH_MOUSEID && e.button.button == SDL_BUTTON_LEFT && mouseDown_) {
          mouseDown_ = false;
          input.touchEnded(windowToDesign(director, e.button.x, e.button.y));
        }
        break;
      case SDL_FINGERDOWN:
      case SDL_FINGERMOTION:
      case SDL_FINGERUP: {
        const Size frame = frameSize();
        // Finger positions are fractions of the window, so they scale straight to pixels: 0.5 on a
        // 1600 pixel frame is 800.
        const Vec2 pixel{e.tfinger.x * frame.width, e.tfinger.y * frame.height};
        const Vec2 p = director.frameToDesign(pixel);
        // Only the first finger is followed. Others are ignored until it lifts, and finger_ keeps
        // their moves and lifts from being taken for its own.
        if (e.type == SDL_FINGERDOWN && !fingerDown_) {
          fingerDown_ = true;
          finger_ = e.tfinger.fingerId;
          input.touchBegan(p);
        } else if (fingerDown_ && e.tfinger.fingerId == finger_) {
          if (e.type == SDL_FINGERMOTION) {
            input.touchMoved(p);
          } else if (e.type == SDL_FINGERUP) {
            fingerDown_ = false;
            input.touchEnded(p);
          }
        }
        break;
      }
      case SDL_KEYDOWN:
        // Auto-repeat is dropped here, so a held key gives one press; repeated characters still
        // come in as text input.
        if (!e.key.repeat) input.keyPressed(toKeyEvent(e.key.keysym));
        break;
      case SDL_KEYUP: input.keyReleased(toKeyEvent(e.key.keysym)); break;
      case SDL_TEXTINPUT: TextInput::instance().insertText(e.text.text); break;
      case SDL_WINDOWEVENT:
        if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) director.updateFrameSize(frameSize());
        if (e.window.event == SDL_WINDOWEVENT_MINIMIZED) director.enterBackground();
        if (e.window.event == SDL_WINDOWEVENT_RESTORED) director.enterForeground();
        if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST && (mouseDown_ || fingerDown_)) {
          // The release may go to another window, so the touch is cancelled now. Clearing both
          // flags first makes a late release do nothing.
          mouseDown_ = fingerDown_ = false;
          input.touchCancelled();
        }
        break;
      case SDL_APP_WILLENTERBACKGROUND: director.enterBackground(); break;
      case SDL_APP_DIDENTERFOREGROUND: director.enterForeground(); break;
      default: break;
    }
  }
}

void SdlBackend::present() { SDL_RenderPresent(renderer_); }

}  // namespace eng
