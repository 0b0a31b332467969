local root = {
	plistName = "default/h_default_right_2.plist",
	delay = 0.05,
	width = 630.00,
	height = 310.00,
	frames = {
		{
			frameName = "h_default_right_2_01.png",
			posX = 62.00,
			posY = 0.00,
			scale = 1.00,
			rotation = 0.00
		},
		{
			frameName = "h_default_right_2_02.png",
			posX = 62.00,
			posY = 0.00,
			scale = 1.00,
			rotation = 0.00
		},
		{
			frameName = "h_default_right_2_03.png",
			posX = 62.00,
			posY = 0.00,
			scale = 1.00,
			rotation = 0.00
		},
		{
			frameName = "h_default_right_2_04.png",
			posX = 62.00,
			posY = 0.00,
			scale = 1.00,
			rotation = 0.00
		},
		{
			frameName = "h_default_right_2_05.png",
			posX = 62.00,
			posY = 0.00,
			scale = 1.00,
			rotation = 0.00
		},
		{
			frameName = "h_default_right_2_06.png",
			posX = 83.00,
			posY = 7.00,
			scale = 1.02,
			rotation = 0.00
		},
		{
			frameName = "h_default_right_2_07.png",
			posX = 104.00,
			posY = 14.00,
			scale = 1.04,
			rotation = 0.00
		},
		{
			frameName = "h_default_right_2_08.png",
			posX = 125.00,
			posY = 21.00,
			scale = 1.06,
			rotation = 0.00
		},
		{
			frameName = "h_default_right_2_09.png",
			posX = 146.00,
			posY = 28.00,
			scale = 1.08,
			rotation = 0.00
		},
		{
			frameName = "h_default_right_2_10.png",
			posX = 62.00,
			posY = 0.00,
			scale = 1.00,
			rotation = 0.00
		}
	}
}
return root