// A link inside the program: a plain left click moves through the router without a reload; a
// click with a modifier or another button is left to the browser.
import type { ComponentChildren } from 'preact';
import { navigate } from '../lib/router';

interface LinkProps {
  href: string;
  class?: string;
  title?: string;
  'aria-label'?: string;
  'aria-current'?: 'page';
  children: ComponentChildren;
}

export function Link(props: LinkProps) {
  return (
    <a
      {...props}
      onClick={(event) => {
        if (event.button !== 0 || event.metaKey || event.ctrlKey || event.shiftKey) return;
        event.preventDefault();
        navigate(props.href);
      }}
    />
  );
}
