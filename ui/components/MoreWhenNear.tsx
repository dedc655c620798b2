// The end of a list drawn in parts: once it comes within a screen of the view, the list draws
// its next part. A long list (a thousand detected subscriptions) draws a screenful at first.
import { useEffect, useRef } from 'preact/hooks';
import { useNearView } from '../lib/useNearView';

export function MoreWhenNear(props: { onNear: () => void }) {
  const end = useRef<HTMLLIElement>(null);
  const near = useNearView(end, false);
  const { onNear } = props;
  useEffect(() => {
    if (near) onNear();
  }, [near]);
  return <li ref={end} class="more-when-near" style={{ height: '1px' }} aria-hidden="true" />;
}
