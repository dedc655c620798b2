// A tool's saved list under its form: each entry's name (click to load), an optional line of
// what it holds, and "Remove", which deletes it at once.
import type { ComponentChildren } from 'preact';
import { useWriteGuard } from '../../lib/saving';
import type { SavedScenario } from '../../api/tools';

export function SavedScenarios(props: {
  list: readonly SavedScenario[];
  heading?: string;
  // The stored name, or the label a comparison is saved under.
  title?: (record: SavedScenario) => string;
  detail?: (record: SavedScenario) => ComponentChildren;
  onLoad: (record: SavedScenario) => void;
  // "Remove" waits for the answer it gives: a second press would delete what is gone.
  onRemove: (record: SavedScenario) => Promise<unknown> | void;
}) {
  const removing = useWriteGuard();
  if (props.list.length === 0) return null;
  const title = props.title ?? ((record: SavedScenario) => String(record.name ?? ''));
  return (
    <div class="tool-saved">
      <h3 class="section-label">{props.heading ?? 'Saved'}</h3>
      <ul>
        {props.list.map((record) => (
          <li key={record.id}>
            <button type="button" class="tool-saved-name" onClick={() => props.onLoad(record)}>
              {title(record)}
              {props.detail && <small class="tool-saved-detail">{props.detail(record)}</small>}
            </button>
            <button
              type="button"
              class="tool-remove"
              disabled={removing.busy}
              onClick={() => removing.run(async () => void (await props.onRemove(record)))}
            >
              Remove
            </button>
          </li>
        ))}
      </ul>
    </div>
  );
}
