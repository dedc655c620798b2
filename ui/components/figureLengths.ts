// A figure is never cut to another number: a tile's figure (`plan-figure`) and any figure marked
// `fit-figure` is drawn as large as its own size allows within its box, and smaller when its
// characters would not fit (shared.css). The theme reads the number of its characters from
// --figure-length, which every such element the pages draw carries, set here from the text it
// holds as the element is drawn.
import { options, type VNode } from 'preact';

const FITTED = /(^|\s)(fit-figure|plan-figure)(\s|$)/;

// The text of children that are text only; null when an element is among them.
function textOf(children: unknown): string | null {
  if (typeof children === 'string' || typeof children === 'number') return String(children);
  if (children === null || children === undefined || typeof children === 'boolean') return '';
  if (!Array.isArray(children)) return null;
  let text = '';
  for (const child of children) {
    const part = textOf(child);
    if (part === null) return null;
    text += part;
  }
  return text;
}

function withLength(style: unknown, length: number) {
  if (typeof style === 'string') return `${style};--figure-length:${length}`;
  return { ...(style as object | undefined), '--figure-length': length };
}

export function markFigureLengths() {
  const next = options.vnode;
  options.vnode = (vnode: VNode) => {
    const props = vnode.props as { class?: unknown; style?: unknown; children?: unknown };
    if (typeof vnode.type === 'string' && typeof props.class === 'string' && FITTED.test(props.class)) {
      const text = textOf(props.children);
      if (text) props.style = withLength(props.style, text.length);
    }
    next?.(vnode);
  };
}
