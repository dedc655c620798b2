// The program's name down the left edge, letter by letter, each letter breathing in turn while
// the window is in use. A timer draws the breath about three times a second: the window is
// painted on the CPU, and a CSS animation had it repainted sixty times a second, a fifth to a
// quarter of a core for as long as the window stayed focused, against 1.7-2 % now (bench/
// typing.sh). The breath rests, the letters still where they are, while the window is unfocused
// or hidden, under a dialog's dim layer (where its frames would slow the typing in the dialog),
// and after a minute without input, until the next. Reduced motion holds the letters still.
import { useEffect, useRef, useState } from 'preact/hooks';
import { useWindowActive } from './useWindowActive';

const LETTERS = ['Q', 'U', 'O', 'R'];
// Also the delay from one letter to the next, so that the letters change in the same frame.
const FRAME_MS = 320;
const CYCLE_MS = 3200;
const QUIET_MS = 60_000;
const INPUT_EVENTS = ['pointermove', 'pointerdown', 'keydown', 'wheel'];
const REDUCED_MOTION = matchMedia('(prefers-reduced-motion: reduce)');

// How far into its breath a letter is at `at` ms: 0 at rest, 1 brightest. It brightens until
// 20 % of the cycle and has dimmed again by 60 %, easing in and out.
function breathLevel(at: number): number {
  const phase = (((at % CYCLE_MS) + CYCLE_MS) % CYCLE_MS) / CYCLE_MS;
  const ease = (x: number) => (1 - Math.cos(Math.PI * x)) / 2;
  if (phase < 0.2) return ease(phase / 0.2);
  if (phase < 0.6) return ease((0.6 - phase) / 0.4);
  return 0;
}

function paint(letter: HTMLElement, level: number) {
  const opacity = (0.4 + 0.6 * level).toFixed(2);
  if (letter.style.opacity === opacity) return;
  letter.style.opacity = opacity;
  letter.style.textShadow =
    level === 0 ? 'none' : `0 0 12px rgba(238, 244, 255, ${(0.6 * level).toFixed(2)})`;
}

function useReducedMotion(): boolean {
  const [reduced, setReduced] = useState(REDUCED_MOTION.matches);
  useEffect(() => {
    const follow = () => setReduced(REDUCED_MOTION.matches);
    REDUCED_MOTION.addEventListener('change', follow);
    return () => REDUCED_MOTION.removeEventListener('change', follow);
  }, []);
  return reduced;
}

export function Wordmark() {
  const active = useWindowActive();
  const still = useReducedMotion();
  const column = useRef<HTMLDivElement>(null);

  useEffect(() => {
    const root = column.current;
    if (root === null) return;
    root.dataset.breath = 'resting';
    const letters = [...root.children] as HTMLElement[];
    if (still) for (const letter of letters) letter.removeAttribute('style');
    if (!active || still) return;
    let lastInput = performance.now();
    let timer = 0;
    function stop() {
      window.clearInterval(timer);
      timer = 0;
      root!.dataset.breath = 'resting';
    }
    function frame() {
      const now = performance.now();
      if (now - lastInput > QUIET_MS) return stop();
      const dimmed = document.querySelector('.dialog-host') !== null;
      root!.dataset.breath = dimmed ? 'resting' : 'breathing';
      if (!dimmed) letters.forEach((letter, i) => paint(letter, breathLevel(now - i * FRAME_MS)));
    }
    function input() {
      lastInput = performance.now();
      if (timer === 0) timer = window.setInterval(frame, FRAME_MS);
    }
    for (const event of INPUT_EVENTS) window.addEventListener(event, input, { passive: true });
    input();
    frame();
    return () => {
      stop();
      for (const event of INPUT_EVENTS) window.removeEventListener(event, input);
    };
  }, [active, still]);

  return (
    <div class="wordmark-column" role="img" aria-label="QUOR" ref={column}>
      {LETTERS.map((letter) => (
        <span key={letter} aria-hidden="true">
          {letter}
        </span>
      ))}
    </div>
  );
}
