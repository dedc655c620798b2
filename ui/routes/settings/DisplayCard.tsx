// The Display card: full screen on or off. The state is not stored; the next start opens the
// window as configured.
import { refusalText } from '../../lib/refusal';
import { showToast } from '../../lib/toast';
import { isFullscreen, setFullscreen } from '../../api/window';

export function DisplayCard(props: { fullscreen: boolean; onFullscreen: (on: boolean) => void }) {
  // Asks the window first: the user may have left full screen by other means.
  async function toggle() {
    try {
      const next = !(await isFullscreen());
      await setFullscreen(next);
      props.onFullscreen(next);
    } catch (refusal) {
      showToast(`Couldn't switch full screen: ${refusalText(refusal)}`, 'error');
    }
  }

  return (
    <>
      <p class="settings-card-text">Control how QUOR fills your screen.</p>
      <button type="button" class="settings-action" onClick={toggle}>
        <span class="settings-action-label">
          {props.fullscreen ? 'Exit Fullscreen' : 'Go Fullscreen'}
        </span>
        <span class="settings-action-line">
          {props.fullscreen ? 'Switch to windowed mode' : 'Fill the entire screen'}
        </span>
      </button>
    </>
  );
}
