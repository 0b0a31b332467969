local root = {
	endX = -252.00,
	endY = -143.00,
	endIdx = 7,
	fallingIdx = 3,
	frames = {
		{
			dir = "RIGHT",
			state = 49,
			col = 4,
			posX = -206.57,
			posY = -121.19,
			scale = 1.00,
			rotation = 20.00
		},
		{
			dir = "RIGHT",
			state = 52,
			col = 1,
			posX = -214.14,
			posY = -124.83,
			scale = 1.00,
			rotation = 20.00
		},
		{
			dir = "RIGHT",
			state = 52,
			col = 1,
			posX = -221.71,
			posY = -128.46,
			scale = 1.00,
			rotation = 0.00
		},
		{
			dir = "RIGHT",
			state = 52,
			col = 1,
			posX = -229.29,
			posY = -132.10,
			scale = 1.00,
			rotation = 0.00
		},
		{
			dir = "RIGHT",
			state = 52,
			col = 1,
			posX = -236.86,
			posY = -135.73,
			scale = 1.00,
			rotation = 0.00
		},
		{
			dir = "RIGHT",
			state = 52,
			col = 1,
			posX = -244.43,
			posY = -139.37,
			scale = 1.00,
			rotation = 0.00
		},
		{
			dir = "RIGHT",
			state = 52,
			col = 1,
			posX = -252.00,
			posY = -143.00,
			scale = 1.00,
			rotation = 0.00
		},
		{
			dir = "RIGHT",
			state = 52,
			col = 1,
			posX = -252.00,
			posY = -143.00,
			scale = 1.00,
			rotation = 0.00
		},
		{
			dir = "RIGHT",
			state = 52,
			col = 1,
			posX = -252.00,
			posY = -143.00,
			scale = 1.00,
			rotation = 0.00
		},
		{
			dir = "RIGHT",
			state = 52,
			col = 1,
			posX = -252.00,
			posY = -143.00,
			scale = 1.00,
			rotation = 0.00
		}
	}
}
return root