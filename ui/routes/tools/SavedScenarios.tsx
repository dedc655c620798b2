// A tool's saved scenarios under its form: each name loads it, "Remove" deletes it at once.
import type { SavedScenario } from '../../lib/tools';

export function SavedScenarios(props: {
  list: readonly SavedScenario[];
  onLoad: (record: SavedScenario) => void;
  onRemove: (record: SavedScenario) => void;
}) {
  if (props.list.length === 0) return null;
  return (
    <div class="tool-saved">
      <h3 class="section-label">Saved</h3>
      <ul>
        {props.list.map((record) => (
          <li key={record.id}>
            <button type="button" class="tool-saved-name" onClick={() => props.onLoad(record)}>
              {String(record.name ?? '')}
            </button>
            <button type="button" class="tool-remove" onClick={() => props.onRemove(record)}>
              Remove
            </button>
          </li>
        ))}
      </ul>
    </div>
  );
}
