import { defineConfig, type Plugin } from 'vite';
import preact from '@preact/preset-vite';
import pkg from './package.json' with { type: 'json' };
import { SHELL_PATHS } from './frame/navigation.ts';

const immutable = '_app/immutable';

// Each page shell starts its modules from one small inline script; the host allows it by its
// hash, so the policy needs no 'unsafe-inline'.
function inlineStartScript(): Plugin {
  return {
    name: 'quor-inline-start',
    apply: 'build',
    transformIndexHtml: {
      order: 'post',
      handler(html) {
        return html.replace(
          /<script type="module" crossorigin src="([^"]+)"><\/script>/g,
          (_all, src: string) => `<script type="module">import ${JSON.stringify(src)};</script>`,
        );
      },
    },
    generateBundle() {
      this.emitFile({
        type: 'asset',
        fileName: '_app/version.json',
        source: JSON.stringify({ version: pkg.version }),
      });
    },
  };
}

// One page shell per route (accounts.html, legal/terms.html, ...), each a copy of the built
// index.html: the same absolute addresses and so the same start-up script and hash. Absolute
// addresses keep working when the host answers a deeper path such as /accounts/7 with a shell.
function routeShells(): Plugin {
  return {
    name: 'quor-route-shells',
    apply: 'build',
    enforce: 'post',
    generateBundle(_options, bundle) {
      const index = bundle['index.html'];
      if (index?.type !== 'asset') this.error('index.html was not built');
      for (const path of SHELL_PATHS) {
        if (path === '/') continue;
        this.emitFile({ type: 'asset', fileName: `${path.slice(1)}.html`, source: index.source });
      }
    },
  };
}

export default defineConfig({
  plugins: [preact(), inlineStartScript(), routeShells()],
  publicDir: 'static',
  build: {
    target: 'es2022',
    modulePreload: { polyfill: false },
    // One stylesheet for every page, loaded with the shell.
    cssCodeSplit: false,
    rollupOptions: {
      input: {
        index: 'index.html',
        // The toast service is an entry of its own, with its export names kept, so the browser
        // tests can raise toasts through the very module the pages use.
        toast: 'lib/toast.ts',
      },
      preserveEntrySignatures: 'exports-only',
      output: {
        entryFileNames: `${immutable}/entry/[name]-[hash].js`,
        chunkFileNames: `${immutable}/chunks/[name]-[hash].js`,
        assetFileNames: `${immutable}/assets/[name]-[hash][extname]`,
      },
    },
  },
  server: { port: 1420, strictPort: true },
});
