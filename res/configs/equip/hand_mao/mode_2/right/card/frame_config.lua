local root = {
	endX = -195.00,
	endY = -91.00,
	endIdx = 7,
	fallingIdx = 2,
	frames = {
		{
			dir = "RIGHT",
			state = 52,
			col = 1,
			posX = -158.57,
			posY = -73.51,
			scale = 1.00,
			rotation = 0.00
		},
		{
			dir = "RIGHT",
			state = 52,
			col = 1,
			posX = -164.64,
			posY = -76.43,
			scale = 1.00,
			rotation = 0.00
		},
		{
			dir = "RIGHT",
			state = 52,
			col = 1,
			posX = -170.71,
			posY = -79.34,
			scale = 1.00,
			rotation = 0.00
		},
		{
			dir = "RIGHT",
			state = 52,
			col = 1,
			posX = -176.79,
			posY = -82.26,
			scale = 1.00,
			rotation = 0.00
		},
		{
			dir = "RIGHT",
			state = 52,
			col = 1,
			posX = -182.86,
			posY = -85.17,
			scale = 1.00,
			rotation = 0.00
		},
		{
			dir = "RIGHT",
			state = 52,
			col = 1,
			posX = -188.93,
			posY = -88.09,
			scale = 1.00,
			rotation = 0.00
		},
		{
			dir = "RIGHT",
			state = 52,
			col = 1,
			posX = -195.00,
			posY = -91.00,
			scale = 1.00,
			rotation = 0.00
		},
		{
			dir = "RIGHT",
			state = 52,
			col = 1,
			posX = -195.00,
			posY = -91.00,
			scale = 1.00,
			rotation = 0.00
		},
		{
			dir = "RIGHT",
			state = 52,
			col = 1,
			posX = -195.00,
			posY = -91.00,
			scale = 1.00,
			rotation = 0.00
		},
		{
			dir = "RIGHT",
			state = 52,
			col = 1,
			posX = -195.00,
			posY = -91.00,
			scale = 1.00,
			rotation = 0.00
		}
	}
}
return root