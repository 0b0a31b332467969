local root = {
	plistName = "xianxi/h_xianxi_right_2.plist",
	delay = 0.05,
	width = 652.00,
	height = 328.00,
	frames = {
		{
			frameName = "h_xianxi_right_2_01.png",
			posX = 62.00,
			posY = 0.00,
			scale = 1.00,
			rotation = 0.00
		},
		{
			frameName = "h_xianxi_right_2_02.png",
			posX = 62.00,
			posY = 0.00,
			scale = 1.00,
			rotation = 0.00
		},
		{
			frameName = "h_xianxi_right_2_03.png",
			posX = 62.00,
			posY = 0.00,
			scale = 1.00,
			rotation = 0.00
		},
		{
			frameName = "h_xianxi_right_2_04.png",
			posX = 62.00,
			posY = 0.00,
			scale = 1.00,
			rotation = 0.00
		},
		{
			frameName = "h_xianxi_right_2_05.png",
			posX = 62.00,
			posY = 0.00,
			scale = 1.00,
			rotation = 0.00
		},
		{
			frameName = "h_xianxi_right_2_06.png",
			posX = 85.52,
			posY = 7.84,
			scale = 1.02,
			rotation = 0.00
		},
		{
			frameName = "h_xianxi_right_2_07.png",
			posX = 109.04,
			posY = 15.68,
			scale = 1.04,
			rotation = 0.00
		},
		{
			frameName = "h_xianxi_right_2_08.png",
			posX = 132.56,
			posY = 23.52,
			scale = 1.06,
			rotation = 0.00
		},
		{
			frameName = "h_xianxi_right_2_09.png",
			posX = 156.08,
			posY = 31.36,
			scale = 1.08,
			rotation = 0.00
		},
		{
			frameName = "h_xianxi_right_2_10.png",
			posX = 62.00,
			posY = 0.00,
			scale = 1.00,
			rotation = 0.00
		}
	}
}
return root