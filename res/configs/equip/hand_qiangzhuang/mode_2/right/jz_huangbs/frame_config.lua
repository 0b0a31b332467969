local root = {
	plistName = "xianxi/jz_huangbs_xianxi_right_2.plist",
	frames = {
		{
			frameName = "jz_huangbs_xianxi_right_2_01.png",
			posX = -22.00,
			posY = -23.00,
			scale = 0.88,
			rotation = 0.00
		},
		{
			frameName = "jz_huangbs_xianxi_right_2_02.png",
			posX = -22.00,
			posY = -23.00,
			scale = 0.88,
			rotation = 0.00
		},
		{
			frameName = "jz_huangbs_xianxi_right_2_03.png",
			posX = -22.00,
			posY = -23.00,
			scale = 0.88,
			rotation = 0.00
		},
		{
			frameName = "jz_huangbs_xianxi_right_2_04.png",
			posX = -22.00,
			posY = -23.00,
			scale = 0.88,
			rotation = 0.00
		},
		{
			frameName = "jz_huangbs_xianxi_right_2_05.png",
			posX = -22.00,
			posY = -23.00,
			scale = 0.88,
			rotation = 0.00
		},
		{
			frameName = "jz_huangbs_xianxi_right_2_06.png",
			posX = -4.27,
			posY = -16.89,
			scale = 0.90,
			rotation = 10.00
		},
		{
			frameName = "jz_huangbs_xianxi_right_2_07.png",
			posX = 13.46,
			posY = -10.78,
			scale = 0.92,
			rotation = 10.00
		},
		{
			frameName = "jz_huangbs_xianxi_right_2_08.png",
			posX = 31.19,
			posY = -4.67,
			scale = 0.93,
			rotation = 10.00
		},
		{
			frameName = "jz_huangbs_xianxi_right_2_09.png",
			posX = 48.92,
			posY = 1.44,
			scale = 0.95,
			rotation = 10.00
		},
		{
			frameName = "jz_huangbs_xianxi_right_2_10.png",
			posX = -22.00,
			posY = -23.00,
			scale = 0.88,
			rotation = 0.00
		}
	}
}
return root