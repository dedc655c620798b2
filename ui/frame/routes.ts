// The pages behind the routes, each loaded when it is first shown. A route missing here shows
// the error page with 404.
import type { ComponentType } from 'preact';

export type PageLoader = () => Promise<ComponentType>;

const PAGES = new Map<string, PageLoader>([
  ['/', () => import('../routes/home/HomePage').then((page) => page.HomePage)],
  [
    '/legal/disclaimer',
    () => import('./legal/DisclaimerPage').then((page) => page.DisclaimerPage),
  ],
  ['/legal/privacy', () => import('./legal/PrivacyPage').then((page) => page.PrivacyPage)],
  ['/legal/terms', () => import('./legal/TermsPage').then((page) => page.TermsPage)],
]);

export function findPage(path: string): PageLoader | undefined {
  return PAGES.get(path);
}
